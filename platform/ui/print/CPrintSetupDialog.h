#pragma once

#include "platform/ui/dialog/CDialog.h"
#include "platform/ui/print/CPrintDestination.h"
#include "platform/ui/print/CPrinterSelection.h"

#include <vector>

// The standard printer set-up dialog: the default printer or a specific one
// of the print system's, the orientation and the paper. It starts from
// m_selection and leaves the choice there after OK.
class CPrintSetupDialog : public CDialog {
public:
    static constexpr unsigned kDefaultPrinter = 1056;
    static constexpr unsigned kSpecificPrinter = 1057;
    static constexpr unsigned kCurrentDefault = 1088;
    static constexpr unsigned kPrinterList = 1136;
    static constexpr unsigned kPortrait = 1060;
    static constexpr unsigned kLandscape = 1061;
    static constexpr unsigned kPaperList = 1137;

    explicit CPrintSetupDialog(CWnd* pParentWnd);

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnControlNotify(unsigned nID, unsigned nCode) override;

    CPrinterSelection m_selection;

private:
    const CPrintDestination& ChosenDestination() const;
    void FillPapers(const std::string& paperKey);

    std::vector<CPrintDestination> m_destinations;
};
