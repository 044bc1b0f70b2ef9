#include "tools/cli/CCliShow.h"

#include <cstring>
#include <iostream>

namespace {

int Usage()
{
    std::cerr << "usage: folvane-cli show FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    if (std::strcmp(argv[1], "show") == 0 && argc == 3)
        return CCliShow::Run(argv[2], std::cout, std::cerr);
    return Usage();
}
