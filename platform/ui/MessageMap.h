#pragma once
// Message maps: each window class lists the private messages, commands and notifications it
// handles, and the lookup walks from the class to its bases. The standard window messages (paint,
// mouse, keys, focus, timers...) are not listed: they reach the virtual On... handlers of CWnd.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//     ON_MESSAGE(WM_SLIDER_MOVED, &CMyDlg::OnSliderMoved)     // LRESULT (WPARAM, LPARAM)
//     ON_BN_CLICKED(1001, &CMyDlg::OnApply)                    // void ()
//     ON_CONTROL_RANGE(BN_CLICKED, 1100, 1107, &CMyDlg::OnMute) // void (UINT id)
//     ON_NOTIFY(NM_CLICK, 1200, &CMyDlg::OnGridClick)          // void (NMHDR*, LRESULT*)
//   END_MESSAGE_MAP()
#include <functional>
#include <vector>

#include "platform/ui/WinDefs.h"

class CWnd;

// The header of every WM_NOTIFY record; lParam points at it.
struct NMHDR {
  CWnd* hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};

enum class MapEntryKind { Message, RegisteredMessage, Command, Notify, CommandReflect, NotifyReflect };

struct MessageMapEntry {
  MapEntryKind kind;
  UINT message;          // the message, or the notification code of commands and notifications
  const UINT* registered;  // RegisteredMessage: where the registered number lives
  UINT idFirst;
  UINT idLast;
  // Returns TRUE when it handled the message and stored the result.
  std::function<BOOL(CWnd& self, WPARAM wParam, LPARAM lParam, LRESULT& result)> handler;
};

struct MessageMap {
  const MessageMap* (*base)();
  std::vector<MessageMapEntry> entries;
};

#define DECLARE_MESSAGE_MAP()                      \
 public:                                           \
  static const MessageMap* GetThisMessageMap();    \
                                                   \
 protected:                                        \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
  const MessageMap* theClass::GetThisMessageMap() {                                     \
    using ThisClass = theClass;                                                         \
    static const MessageMap map{&baseClass::GetThisMessageMap, {

#define END_MESSAGE_MAP() \
  }};                     \
  return &map;            \
  }

#define ON_MESSAGE(msg, memberFxn)                                                          \
  MessageMapEntry{MapEntryKind::Message, (msg), nullptr, 0, 0,                              \
                  [](CWnd& w, WPARAM wp, LPARAM lp, LRESULT& r) {                           \
                    r = (static_cast<ThisClass&>(w).*(memberFxn))(wp, lp);                  \
                    return TRUE;                                                            \
                  }},

#define ON_REGISTERED_MESSAGE(msgVariable, memberFxn)                                       \
  MessageMapEntry{MapEntryKind::RegisteredMessage, 0, &(msgVariable), 0, 0,                 \
                  [](CWnd& w, WPARAM wp, LPARAM lp, LRESULT& r) {                           \
                    r = (static_cast<ThisClass&>(w).*(memberFxn))(wp, lp);                  \
                    return TRUE;                                                            \
                  }},

#define ON_CONTROL(code, id, memberFxn)                                                     \
  MessageMapEntry{MapEntryKind::Command, (code), nullptr, (id), (id),                       \
                  [](CWnd& w, WPARAM, LPARAM, LRESULT&) {                                   \
                    (static_cast<ThisClass&>(w).*(memberFxn))();                            \
                    return TRUE;                                                            \
                  }},

#define ON_CONTROL_RANGE(code, idFirst, idLast, memberFxn)                                  \
  MessageMapEntry{MapEntryKind::Command, (code), nullptr, (idFirst), (idLast),              \
                  [](CWnd& w, WPARAM wp, LPARAM, LRESULT&) {                                \
                    (static_cast<ThisClass&>(w).*(memberFxn))(LOWORD(wp));                  \
                    return TRUE;                                                            \
                  }},

#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn) ON_CONTROL_RANGE(0, idFirst, idLast, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)

#define ON_NOTIFY(code, id, memberFxn)                                                      \
  MessageMapEntry{MapEntryKind::Notify, (code), nullptr, (id), (id),                        \
                  [](CWnd& w, WPARAM, LPARAM lp, LRESULT& r) {                              \
                    (static_cast<ThisClass&>(w).*(memberFxn))(reinterpret_cast<NMHDR*>(lp), &r); \
                    return TRUE;                                                            \
                  }},

// A control handling its own notification before (instead of) its parent.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                 \
  MessageMapEntry{MapEntryKind::CommandReflect, (code), nullptr, 0, 0,                      \
                  [](CWnd& w, WPARAM, LPARAM, LRESULT&) {                                   \
                    (static_cast<ThisClass&>(w).*(memberFxn))();                            \
                    return TRUE;                                                            \
                  }},

#define ON_NOTIFY_REFLECT(code, memberFxn)                                                  \
  MessageMapEntry{MapEntryKind::NotifyReflect, (code), nullptr, 0, 0,                       \
                  [](CWnd& w, WPARAM, LPARAM lp, LRESULT& r) {                              \
                    (static_cast<ThisClass&>(w).*(memberFxn))(reinterpret_cast<NMHDR*>(lp), &r); \
                    return TRUE;                                                            \
                  }},
