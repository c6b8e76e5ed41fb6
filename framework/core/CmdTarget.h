#pragma once

#include <functional>
#include <vector>

// The state of one menu item or toolbar button while its command-state handler runs.
class CCmdUI {
public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}
    unsigned m_nID;
    bool m_bEnabled = false;
    bool m_bChecked = false;
    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(bool on = true) { m_bChecked = on; }
};

// An object that carries out commands listed in its table (the message map). The
// command router offers a command to the active view, its document, the main frame
// and the application, in that order; the first whose table lists it takes it.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // With pCmdUI null: runs the handler of nID and returns true, or returns false when
    // the table does not list nID. With pCmdUI set: asks the state handler (an entry
    // without one is enabled) and returns whether the table lists nID.
    virtual bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI);

protected:
    using Handler = std::function<void(unsigned nID)>;
    using StateHandler = std::function<void(CCmdUI&)>;

    // Lists commands first..last (one command when last is 0).
    void OnCommand(unsigned first, Handler handler, StateHandler state = {}, unsigned last = 0);

private:
    struct Entry {
        unsigned first;
        unsigned last;
        Handler handler;
        StateHandler state;
    };
    std::vector<Entry> m_entries;
};
