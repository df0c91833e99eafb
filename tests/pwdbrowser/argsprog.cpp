// Stands for the companion browser: writes each argument it was given, ended
// by a zero byte, to the file named by TW_ARGS_OUT (whole, by a rename).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    const char *out = std::getenv("TW_ARGS_OUT");
    if (!out)
        return 2;
    const std::string part = std::string(out) + ".part";
    FILE *f = std::fopen(part.c_str(), "wb");
    if (!f)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
    if (std::fclose(f) != 0)
        return 4;
    return std::rename(part.c_str(), out) == 0 ? 0 : 5;
}
