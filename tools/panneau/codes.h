#pragma once
// The panel's exit codes, the monitor's numbers for the same failures.

namespace panneau {

inline constexpr int code_succes = 0, code_mauvaise_option = 2, code_dll_absente = 3, code_export_absent = 4,
                     code_interception = 6;

}  // namespace panneau
