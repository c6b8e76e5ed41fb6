#pragma once

#include <string>

// The program's one profile (INI) file: the running executable's file name without its
// extension plus ".INI" (prog.INI for /usr/bin/prog), in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). Sections and keys are found whatever their case; every
// write goes to the file at once and leaves other sections, keys and comments as they were.
// A value reads back as it was written, blanks and all.
//
// The file is read again only when it changed. A profile that exists but cannot be read (a
// folder, a pipe, a file larger than 1 MiB, a read error) reads as empty, and every write
// to it fails, so that it is never replaced by what little could be seen of it.

// The key's value as a signed 16-bit integer, or nDefault when the key is missing.
int GetProfileInt(const std::string& section, const std::string& key, int nDefault);
// Writes the value as decimal text. False when the file could not be written.
bool WriteProfileInt(const std::string& section, const std::string& key, int nValue);
// The key's text, or strDefault; at most 4095 bytes (the longest path the system takes),
// never cut inside a UTF-8 character.
std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& strDefault = {});
// Writes the text. False when it cannot be stored (CanWriteProfileString) or the file
// could not be written.
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value);
// Whether WriteProfileString can store the text: a line break cannot be stored.
bool CanWriteProfileString(const std::string& value);
// Removes the key from the file. False when the file could not be written.
bool DeleteProfileKey(const std::string& section, const std::string& key);

// The full path of the profile file.
std::string ProfilePath();
