/*
 * Declares three modal windows on top of SmallWindowsClass, which supplies the backdrop, the map
 * lock and Close. The two that ask something keep a pair of callbacks from SetParams and run one
 * per button click; the third only shows a text.
 */
#pragma once

#include <functional>
#include <string>

#include "core/small_windows_class.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// A yes/no question. The buttons do not close the window: the callbacks decide.
class YesNoWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(YesNoWindow)

 public:
  using OnYes = std::function<void()>;
  using OnNo = std::function<void()>;
  engine::Ref<engine::Text> txt;
  engine::Ref<engine::Button> yesBtn, noBtn;

  static void Describe(auto& type) {
    // Brings in the base's fields and handlers, Close among them; without this call this type's
    // description would lack them.
    SmallWindowsClass::Describe(type);
    type.Field("txt", &YesNoWindow::txt)
        .Field("yesBtn", &YesNoWindow::yesBtn)
        .Field("noBtn", &YesNoWindow::noBtn)
        .Handler("OnYesBtnClick", &YesNoWindow::OnYesBtnClick)
        .Handler("OnNoBtnClick", &YesNoWindow::OnNoBtnClick);
  }
  // Either callback may be empty; its button then does nothing.
  void SetParams(const std::string& text, OnYes onYes, OnNo onNo);
  void OnYesBtnClick();
  void OnNoBtnClick();

 private:
  OnYes _onYes;
  OnNo _onNo;
};

// The confirmation of a sale; closing it any other way counts as no.
class SellWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(SellWindow)

 public:
  using OnYes = std::function<void()>;
  using OnNo = std::function<void()>;
  engine::Ref<engine::Text> titleTxt, dopTxt, valueTxt;
  engine::Ref<engine::Button> yesBtn, noBtn;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("titleTxt", &SellWindow::titleTxt)
        .Field("dopTxt", &SellWindow::dopTxt)
        .Field("valueTxt", &SellWindow::valueTxt)
        .Field("yesBtn", &SellWindow::yesBtn)
        .Field("noBtn", &SellWindow::noBtn)
        .Handler("OnYesBtnClick", &SellWindow::OnYesBtnClick)
        .Handler("OnNoBtnClick", &SellWindow::OnNoBtnClick);
  }
  // The amount is shown as plain digits, 1500 as "1500", with no sign or unit added.
  void SetParams(const std::string& titleText, const std::string& dopText, int value, OnYes onYes, OnNo onNo);
  void OnYesBtnClick();
  void OnNoBtnClick();
  // The no-callback, run by Close.
  void RunNo() const {
    // Close hides the window first, so the callback runs with it already inactive. Close cannot
    // tell what led to it and runs this each time it hides the window.
    if (_onNo) _onNo();
  }

 private:
  OnYes _onYes;
  OnNo _onNo;
};

// A message.
class InfoWindow : public SmallWindowsClass {
  ENGINE_COMPONENT(InfoWindow)

 public:
  engine::Ref<engine::Text> txt;

  static void Describe(auto& type) {
    SmallWindowsClass::Describe(type);
    type.Field("txt", &InfoWindow::txt);
  }
  void SetParams(const std::string& text);
};
