#include "shell/CLedgerApp.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (auto status = CLedgerApp::AnswerInfoOption(argc, argv, std::cout))
        return *status;
    // Not static: its windows go before Qt does (see CWinApp).
    CLedgerApp app;
    return app.WinMain(argc, argv);
}
