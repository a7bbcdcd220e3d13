#include "options/dialog_exchange.h"

#include <vector>

namespace soribe {
namespace {

std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int firstId) {
  std::vector<int> ids;
  for (const ControlTemplate& c : dialog.controls) {
    if (ids.empty()) {
      if (c.id == firstId && c.kind == ControlKind::kRadioButton) ids.push_back(c.id);
      continue;
    }
    if (c.kind != ControlKind::kRadioButton || (c.style & kWsGroup)) break;
    ids.push_back(c.id);
  }
  return ids;
}

}  // namespace

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bSaveAndValidate)
    value = pDX->m_pControls->IsDlgButtonChecked(nIDC);
  else
    pDX->m_pControls->CheckDlgButton(nIDC, value != 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  const std::vector<int> group = RadioGroupOf(*pDX->m_pTemplate, nIDC);
  if (pDX->m_bSaveAndValidate) value = -1;
  for (int i = 0; i < static_cast<int>(group.size()); ++i) {
    if (!pDX->m_bSaveAndValidate)
      pDX->m_pControls->CheckDlgButton(group[i], i == value);
    else if (pDX->m_pControls->IsDlgButtonChecked(group[i]))
      value = i;
  }
}

}  // namespace soribe
