#pragma once
// The program's embedded resources by type and id: skin bitmaps, cursors and icons (PNG), dialog
// templates (text). The resource library registers them at start-up.
#include <cstddef>
#include <string_view>

#include "platform/core/Types.h"

enum class ResourceType { Bitmap, Cursor, Dialog, Icon };

// The data must stay alive for the life of the process (embedded arrays do).
void RegisterResource(ResourceType type, UINT id, const unsigned char* data, std::size_t size);
// The data of a resource, or an empty view when there is none.
std::string_view FindResourceData(ResourceType type, UINT id);
