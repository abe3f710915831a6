// The program the alarm tests configure as the user's command.
//   record FILE ARG...  appends each ARG as 'A' ARG '\0', each KOLVEX_* variable as
//                       'E' NAME=VALUE '\0', then "Z\0": one record per start
//   fail                four lines on the error output, exit status 3
//   hang FILE           creates FILE, then waits until it is killed
#include <unistd.h>

#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

int Record(const char* path, int argc, char** argv) {
  std::FILE* file = std::fopen(path, "ab");
  if (!file) return 1;
  for (int i = 3; i < argc; ++i) {
    std::fputc('A', file);
    std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, file);
  }
  for (char** variable = environ; *variable; ++variable) {
    if (std::strncmp(*variable, "KOLVEX_", 7) != 0) continue;
    std::fputc('E', file);
    std::fwrite(*variable, 1, std::strlen(*variable) + 1, file);
  }
  std::fwrite("Z", 1, 2, file);
  return std::fclose(file) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "record") == 0) return Record(argv[2], argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "fail") == 0) {
    std::fputs("první řádek chyby\ndruhý řádek\ntřetí řádek\nčtvrtý řádek\n", stderr);
    return 3;
  }
  if (argc == 3 && std::strcmp(argv[1], "hang") == 0) {
    std::FILE* file = std::fopen(argv[2], "w");
    if (file) std::fclose(file);
    for (;;) pause();
  }
  return 2;
}
