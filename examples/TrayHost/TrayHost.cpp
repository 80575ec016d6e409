// TrayHost: a host of the shell component that lives in the notification area.
#include "HostMain.h"
#include "TrayHostForm.h"

int main() { return RunHost<TTrayHostForm>("TrayHost"); }
