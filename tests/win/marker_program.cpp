// A stand-in for a program that something else starts: it leaves a file
// beside itself, named after itself with ".ran" added, holding the command
// line it was given (in UTF-8), so a check can tell whether it ran and how it
// was started, in a folder of any name. It needs nothing of the project.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t path[MAX_PATH + 8];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  lstrcpyW(path + length, L".ran");
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  char line[8 * MAX_PATH];
  const int size = WideCharToMultiByte(CP_UTF8, 0, GetCommandLineW(), -1, line, sizeof line, nullptr, nullptr);
  DWORD written = 0;
  const BOOL wrote = size > 0 && WriteFile(file, line, static_cast<DWORD>(size - 1), &written, nullptr);
  CloseHandle(file);
  return wrote ? 0 : 1;
}
