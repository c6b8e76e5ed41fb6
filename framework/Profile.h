#pragma once

#include <string>

// The program's one profile (INI) file: the executable's name plus ".INI" (tav.INI)
// in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Sections and
// keys are found whatever their case; every write goes to the file at once and leaves
// other sections, keys and comments as they were.

// The key's value as a signed 16-bit integer, or nDefault when the key is missing.
int GetProfileInt(const std::string& section, const std::string& key, int nDefault);
// Writes the value as decimal text. False when the file could not be written.
bool WriteProfileInt(const std::string& section, const std::string& key, int nValue);
// The key's text (at most 259 characters), or strDefault.
std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& strDefault = {});
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value);
// Removes the key from the file. False when the file could not be written.
bool DeleteProfileKey(const std::string& section, const std::string& key);

// The full path of the profile file.
std::string ProfilePath();
