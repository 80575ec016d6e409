// Each role of the system lists its calls once, as X(result, name, parameters, arguments);
// these turn such a list into the interface's declarations, an implementation's overrides,
// or the calls' names.
#pragma once

#define SYS_DECLARE_CALL(result, name, parameters, arguments) virtual result name parameters = 0;
#define SYS_OVERRIDE_CALL(result, name, parameters, arguments) result name parameters override;
#define SYS_CALL_NAME(result, name, parameters, arguments) #name,
