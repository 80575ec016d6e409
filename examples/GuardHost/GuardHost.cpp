// GuardHost: a host of the shell component that runs as one copy only.
#include "GuardHostForm.h"
#include "HostMain.h"

int main() { return RunHost<TGuardHostForm>("GuardHost"); }
