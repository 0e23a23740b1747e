// Prints how Windows reads a program file's identity, one "name<TAB>value"
// line each: string 1, the version resource through the file-version API,
// the first icon group (the one Explorer shows) with its image sizes, and
// what the loader takes from the manifest (execution level, DPI awareness).
//   resource_probe FILE
// Exit code 0, or 2 when the file cannot be read as a program.
#include <windows.h>

#include <cstdio>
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

BOOL CALLBACK KeepFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR first) {
  auto* kept = reinterpret_cast<std::string*>(first);
  *kept = IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name;
  return FALSE;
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

void PrintFirstIcon(HMODULE module) {
  std::string name;
  EnumResourceNamesA(module, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&name));
  if (name.empty()) {
    Print("icon", "(none)");
    return;
  }
  const char* id = name[0] == '#' ? MAKEINTRESOURCEA(std::stoi(name.substr(1))) : name.c_str();
  HRSRC found = FindResourceA(module, id, RT_GROUP_ICON);
  const auto* group = found ? static_cast<const GroupIconHeader*>(LockResource(
                                  LoadResource(module, found)))
                            : nullptr;
  std::string sizes;
  for (WORD i = 0; group && i < group->count; ++i) {
    const int width = group->entries[i].width ? group->entries[i].width : 256;
    sizes += (sizes.empty() ? "" : " ") + std::to_string(width);
  }
  Print("icon", name + " " + sizes);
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
  FreeLibrary(module);
  PrintVersion(argv[1]);
  PrintManifest(argv[1]);
  return 0;
}
