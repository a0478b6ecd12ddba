#pragma once
// The temporary file that a save writes beside its target and then renames over it, so that a
// failed save leaves the old file whole. It gets the permissions the finished file should have:
// those of the file it replaces, or for a new file what the user's umask leaves of rw-rw-rw-, as
// any file the user creates. Names are bytes throughout: a file is named, renamed and removed by
// the bytes of its name, whatever their encoding. The rename puts the file in the place of the
// target's name: a symbolic link there is replaced, and what it named is left as it was.
#include <cstddef>
#include <string>

// Creates a unique file named target + ".XXXXXX" (close-on-exec) and stores its name; the open
// descriptor, or -1 (errno says why) when it cannot be created.
int CreateFileBeside(const std::string& target, std::string& temporaryName);
// The same with the permission bits given.
int CreateFileBeside(const std::string& target, std::string& temporaryName, unsigned permissions);
// The permission bits a file written to target should get.
unsigned PermissionsForTarget(const std::string& target);
// Writes every byte, writing the rest again after a short write; 0, or the errno of the failure
// (EIO when the system took nothing and gave no reason).
int WriteWhole(int fd, const char* data, std::size_t size);
// Flushes the temporary file to disk, closes it and renames it over target. When `failure` (the
// errno of an earlier write, 0 for none) or any of these steps failed, the temporary file is
// removed instead and target left as it was. 0, or the errno of the first failure.
int ReplaceWithFileBeside(int fd, const std::string& temporaryName, const std::string& target, int failure);
