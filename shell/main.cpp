#include "shell/CLedgerApp.h"

namespace {

CLedgerApp theApp;

} // namespace

int main(int argc, char** argv)
{
    return theApp.WinMain(argc, argv);
}
