#pragma once
// The temporary file that a save writes beside its target and then renames over it, so that a
// failed save leaves the old file whole. It gets the permissions the finished file should have:
// those of the file it replaces, or for a new file what the user's umask leaves of rw-rw-rw-, as
// any file the user creates.
#include <string>

// Creates a unique file named target + ".XXXXXX" (close-on-exec) and stores its name; the open
// descriptor, or -1 when it cannot be created.
int CreateFileBeside(const std::string& target, std::string& temporaryName);
// The permission bits a file written to target should get.
unsigned PermissionsForTarget(const std::string& target);
