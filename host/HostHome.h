#pragma once
// The demo host's own folder: the suite's per-user settings store and the class registry file both
// live there, so the demo never touches the user's real configuration.
#include <QString>

namespace host {

inline constexpr const char* SettingsApp = "TRAVIN Current User";

// Points the settings store and the class registry file at `home` (created when missing).
void useHome(const QString& home);

// The class registry file inside `home`.
QString classRegistryFile(const QString& home);

// Writes the connection settings the component reads: Server is the server folder and User is empty,
// so the component logs in with integrated security as the OS user and no password is kept anywhere.
// The file is readable by its owner only.
void writeConnectionSettings(const QString& serverFolder);

// Registers the component through its own DllRegisterServer, as a registration tool would, and the
// suite's stand-in components the component creates by ProgID. Throws std::runtime_error when a
// registration fails.
void registerComponents();

}  // namespace host
