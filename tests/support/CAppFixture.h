#pragma once

#include "model/CLedgerDoc.h"
#include "shell/CLedgerApp.h"
#include "tests/support/CScriptedModalHost.h"
#include "tests/support/CTempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A started program in a fresh configuration folder, its questions answered
// by a script, its clock set.
class CAppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up step with this command line.
    void Start(const std::string& commandLine = "");
    std::filesystem::path WriteLedger(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    std::filesystem::path SampleLedger(const std::string& name) const;

    CLedgerDoc* Doc() const;
    CFrameWnd* Frame() const { return m_pApp->m_pMainWnd; }
    std::string Caption() const;
    bool Run(unsigned command) const;
    void AddEntry() const;

    CTempHome m_home;
    CScriptedModalHost m_host;
    std::unique_ptr<CLedgerApp> m_pApp;
};
