#pragma once

#include "platform/ui/window/CCmdUI.h"

#include <span>

// Something that carries out commands. Each kind keeps a static table that
// binds command numbers to a handler and, optionally, an update rule; a
// command without a rule is enabled while some target handles it.
// Command maps do not chain: a class's map replaces its base class's, so a
// class that keeps its base's commands lists them in its own map (as
// CLedgerApp does with CWinApp's), or overrides OnCmdMsg to ask its base.
class CCmdTarget {
public:
    struct CommandEntry {
        unsigned m_nFirst;
        unsigned m_nLast;
        void (*m_pfnCommand)(CCmdTarget& target, unsigned id);
        void (*m_pfnUpdate)(CCmdTarget& target, CCmdUI& ui);
    };

    virtual ~CCmdTarget() = default;

    // Carries out the command (ui null) or runs its update rule (ui set).
    // Returns whether this target handles the command.
    virtual bool OnCmdMsg(unsigned id, CCmdUI* ui);

protected:
    virtual std::span<const CommandEntry> GetCommandMap() const { return {}; }

    template <typename T, void (T::*Handler)()>
    static constexpr CommandEntry Command(unsigned id)
    {
        return {id, id, [](CCmdTarget& t, unsigned) { (static_cast<T&>(t).*Handler)(); }, nullptr};
    }

    template <typename T, void (T::*Handler)(), void (T::*Update)(CCmdUI&)>
    static constexpr CommandEntry Command(unsigned id)
    {
        return {id, id, [](CCmdTarget& t, unsigned) { (static_cast<T&>(t).*Handler)(); },
                [](CCmdTarget& t, CCmdUI& ui) { (static_cast<T&>(t).*Update)(ui); }};
    }

    // One handler for a run of numbers (the recent files), told which one.
    template <typename T, void (T::*Handler)(unsigned), void (T::*Update)(CCmdUI&)>
    static constexpr CommandEntry CommandRange(unsigned first, unsigned last)
    {
        return {first, last, [](CCmdTarget& t, unsigned id) { (static_cast<T&>(t).*Handler)(id); },
                [](CCmdTarget& t, CCmdUI& ui) { (static_cast<T&>(t).*Update)(ui); }};
    }
};
