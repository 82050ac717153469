#pragma once
// hagiro-cli addresses sync: the book's two-way sync with a CardDAV server from scripts.

#include <string>
#include <vector>

// The arguments after "sync"; returns the exit code.
int RunAddressSync(const std::vector<std::string>& args);
