/*
 * Forwards the search port's calls to the owned platform port, passing the name as its string and
 * the DWORD time-outs as int.
 */
#include "link/KTVSerialWndPort.h"

BOOL CKTVSerialWndPort::Open(const CString& portName, CMessageTarget* owner) {
  return m_port.Open(portName.str(), owner);
}

BOOL CKTVSerialWndPort::Write(const BYTE* data, int length, DWORD timeoutMs) {
  return m_port.Write(data, length, static_cast<int>(timeoutMs));
}

int CKTVSerialWndPort::Read(BYTE* data, int capacity, DWORD timeoutMs) {
  return m_port.Read(data, capacity, static_cast<int>(timeoutMs));
}
