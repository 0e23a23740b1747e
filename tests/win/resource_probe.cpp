// Prints how Windows reads a program file's identity, one "name<TAB>value"
// line each: string 1, the version resource through the file-version API,
// the first icon group (the one Explorer shows) with its image sizes, every
// icon group with what is wrong with its images, and what the loader takes
// from the manifest (execution level, DPI awareness).
//   resource_probe FILE
// Exit code 0, or 2 when the file cannot be read as a program.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

void Print(const char* name, const std::string& value) {
  std::printf("%s\t%s\n", name, value.c_str());
}

void PrintStringOne(HMODULE module) {
  char text[256] = {};
  const int length = LoadStringA(module, 1, text, sizeof text);
  Print("string1", length > 0 ? std::string(text, length) : "(none)");
}

void PrintVersion(const char* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
  std::vector<char> data(size);
  if (size == 0 || !GetFileVersionInfoA(file, 0, size, data.data())) {
    Print("version", "(none)");
    return;
  }
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueA(data.data(), "\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%lu.%lu.%lu.%lu",
                  static_cast<unsigned long>(HIWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned long>(LOWORD(fixed->dwFileVersionMS)),
                  static_cast<unsigned long>(HIWORD(fixed->dwFileVersionLS)),
                  static_cast<unsigned long>(LOWORD(fixed->dwFileVersionLS)));
    Print("FileVersionNumbers", numbers);
  }
  // The strings of the file's first translation, as a properties page reads them.
  if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", &value, &length) || length < 4) {
    Print("translation", "(none)");
    return;
  }
  const auto* translation = static_cast<const WORD*>(value);
  for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "ProductName",
                           "ProductVersion", "OriginalFilename"}) {
    char query[128];
    std::snprintf(query, sizeof query, "\\StringFileInfo\\%04x%04x\\%s", translation[0],
                  translation[1], name);
    char* text = nullptr;
    UINT textLength = 0;
    const bool found =
        VerQueryValueA(data.data(), query, reinterpret_cast<void**>(&text), &textLength);
    Print(name, found && textLength > 0 ? std::string(text) : "(none)");
  }
}

std::string NameText(LPCSTR name) {
  return IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name;
}

LPCSTR NameId(const std::string& name) {
  return name[0] == '#' ? MAKEINTRESOURCEA(std::stoi(name.substr(1))) : name.c_str();
}

BOOL CALLBACK KeepFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR first) {
  *reinterpret_cast<std::string*>(first) = NameText(name);
  return FALSE;
}

BOOL CALLBACK KeepName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
  reinterpret_cast<std::vector<std::string>*>(names)->push_back(NameText(name));
  return TRUE;
}

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved, type, count;
  GroupIconEntry entries[1];
};
#pragma pack(pop)

const void* ResourceData(HMODULE module, LPCSTR name, LPCSTR type, DWORD* size) {
  HRSRC found = FindResourceA(module, name, type);
  if (!found) return nullptr;
  *size = SizeofResource(module, found);
  return LockResource(LoadResource(module, found));
}

// An entry's width or height: 0 stands for 256.
int EntrySize(BYTE size) { return size ? size : 256; }

std::string GroupSizes(const GroupIconHeader& group) {
  std::string sizes;
  for (WORD i = 0; i < group.count; ++i) {
    sizes += (sizes.empty() ? "" : " ") + std::to_string(EntrySize(group.entries[i].width));
  }
  return sizes;
}

void PrintFirstIcon(HMODULE module) {
  std::string name;
  EnumResourceNamesA(module, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&name));
  DWORD size = 0;
  const auto* group = name.empty() ? nullptr
                                   : static_cast<const GroupIconHeader*>(
                                         ResourceData(module, NameId(name), RT_GROUP_ICON, &size));
  Print("icon", group ? name + " " + GroupSizes(*group) : "(none)");
}

// The size of an icon image as Windows decodes it at its own size; 0 x 0
// when it cannot.
SIZE DecodedSize(const void* data, DWORD size) {
  HICON icon = CreateIconFromResourceEx(static_cast<PBYTE>(const_cast<void*>(data)), size, TRUE,
                                        0x00030000, 0, 0, LR_DEFAULTCOLOR);
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) {
    if (icon) DestroyIcon(icon);
    return {0, 0};
  }
  BITMAP bitmap{};
  GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  // A monochrome icon's mask holds the image and its mask, one above the other.
  SIZE decoded{bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  return decoded;
}

// One line for each icon group: its name, the sizes it lists and, after a
// colon, what is wrong with its images: an image number another group uses
// too, an image the program lacks, or one that decodes at another size than
// its group lists. "ok" when nothing is.
void PrintIconGroups(HMODULE module) {
  std::vector<std::string> names;
  EnumResourceNamesA(module, RT_GROUP_ICON, KeepName, reinterpret_cast<LONG_PTR>(&names));
  std::map<WORD, std::string> owners;
  for (const std::string& name : names) {
    DWORD size = 0;
    const auto* group =
        static_cast<const GroupIconHeader*>(ResourceData(module, NameId(name), RT_GROUP_ICON, &size));
    if (!group) continue;
    std::string faults;
    auto fault = [&](const std::string& text) { faults += (faults.empty() ? "" : "; ") + text; };
    for (WORD i = 0; i < group->count; ++i) {
      const GroupIconEntry& entry = group->entries[i];
      const std::string image = "image " + std::to_string(entry.id);
      const auto [owner, first] = owners.emplace(entry.id, name);
      if (!first && owner->second != name) fault(image + " also in " + owner->second);
      DWORD imageSize = 0;
      const void* data = ResourceData(module, MAKEINTRESOURCEA(entry.id), RT_ICON, &imageSize);
      if (!data) {
        fault(image + " missing");
        continue;
      }
      const SIZE decoded = DecodedSize(data, imageSize);
      if (decoded.cx != EntrySize(entry.width) || decoded.cy != EntrySize(entry.height)) {
        fault(image + " decodes at " + std::to_string(decoded.cx) + "x" +
              std::to_string(decoded.cy) + ", listed " + std::to_string(EntrySize(entry.width)) +
              "x" + std::to_string(EntrySize(entry.height)));
      }
    }
    Print("iconGroup", name + " " + GroupSizes(*group) + ": " + (faults.empty() ? "ok" : faults));
  }
}

void PrintManifest(const char* file) {
  ACTCTXA request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = file;
  request.lpResourceName = MAKEINTRESOURCEA(1);
  HANDLE context = CreateActCtxA(&request);
  if (context == INVALID_HANDLE_VALUE) {
    Print("manifest", "(not accepted)");
    return;
  }
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
  const char* level = "(unknown)";
  if (QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &runLevel,
                   sizeof runLevel, nullptr)) {
    switch (runLevel.RunLevel) {
      case ACTCTX_RUN_LEVEL_AS_INVOKER: level = "asInvoker"; break;
      case ACTCTX_RUN_LEVEL_HIGHEST_AVAILABLE: level = "highestAvailable"; break;
      case ACTCTX_RUN_LEVEL_REQUIRE_ADMIN: level = "requireAdministrator"; break;
      default: level = "(unspecified)"; break;
    }
  }
  Print("executionLevel", level);

  WCHAR dpiAware[32] = {};
  SIZE_T written = 0;
  const bool dpiRead =
      QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                           L"dpiAware", dpiAware, 32, &written);
  char dpiText[32] = {};
  WideCharToMultiByte(CP_ACP, 0, dpiAware, -1, dpiText, sizeof dpiText, nullptr, nullptr);
  Print("dpiAware", dpiRead ? dpiText : "(none)");

  ReleaseActCtx(context);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resource_probe FILE\n");
    return 2;
  }
  HMODULE module =
      LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    std::fprintf(stderr, "resource_probe: cannot read %s (error %lu)\n", argv[1],
                 static_cast<unsigned long>(GetLastError()));
    return 2;
  }
  PrintStringOne(module);
  PrintFirstIcon(module);
  PrintIconGroups(module);
  FreeLibrary(module);
  PrintVersion(argv[1]);
  PrintManifest(argv[1]);
  return 0;
}
