/*
 * Fills the question, sale and message windows and passes button clicks to the callbacks last
 * given to SetParams. A text is set only when its label reference resolves, and a click without a
 * callback does nothing. SetParams does not show the window.
 */
#include "core/small_windows.h"

#include "platform/base/log.h"

ENGINE_REGISTER(YesNoWindow);
ENGINE_REGISTER(SellWindow);
ENGINE_REGISTER(InfoWindow);

void YesNoWindow::SetParams(const std::string& text, OnYes onYes, OnNo onNo) {
  engine::log::Debug("YesNoW SetParams");
  if (engine::Text* label = txt.TryGet()) label->SetText(text);
  _onYes = std::move(onYes);
  _onNo = std::move(onNo);
}

void YesNoWindow::OnYesBtnClick() {
  if (_onYes) _onYes();
}

void YesNoWindow::OnNoBtnClick() {
  if (_onNo) _onNo();
}

void SellWindow::SetParams(const std::string& titleText, const std::string& dopText, int value, OnYes onYes,
                           OnNo onNo) {
  engine::log::Debug("SellW SetParams");
  // Both callbacks are replaced on every call, so an answer meant for an earlier sale cannot run
  // for this one.
  _onYes = std::move(onYes);
  _onNo = std::move(onNo);
  if (engine::Text* title = titleTxt.TryGet()) title->SetText(titleText);
  if (engine::Text* extra = dopTxt.TryGet()) extra->SetText(dopText);
  if (engine::Text* amount = valueTxt.TryGet()) amount->SetText(std::to_string(value));
}

void SellWindow::OnYesBtnClick() {
  if (_onYes) _onYes();
}

void SellWindow::OnNoBtnClick() {
  if (_onNo) _onNo();
}

void InfoWindow::SetParams(const std::string& text) {
  engine::log::Debug("InfoW SetParams");
  if (engine::Text* label = txt.TryGet()) label->SetText(text);
}
