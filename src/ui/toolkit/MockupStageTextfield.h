#pragma once

#include "platform/native/NativeTextInput.h"
#include "ui/toolkit/MockupTextfield.h"

namespace ombrix {

/// A text input. The field itself stays hidden: it gives place, size, format, name and first text to the phone's own
/// input, which shows for as long as the field is on the stage. So set the field up first, and then add it.
///
///     _email = make<MockupStageTextfield>();
///     _email->setName("emailInput");
///     _email->setWidth(400);
///     _email->setCurrentScale(_currentScale);
///     _email->setPlaceHolder(form->textField("email"));
///     _email->setDoneFunction([this] { submit(_email->typedText()); });
///     form->addChild(_email);
class MockupStageTextfield : public MockupTextfield {
public:
    explicit MockupStageTextfield(bool isMultiline = false);

    /// The phone's input, for its keyboard, password display, text and focus.
    NativeTextInput& stageText() const { return *_input; }
    const std::string& typedText() const { return _input->text(); }

    /// After each edit.
    void setChangeFunction(std::function<void()> function) { _changeFunction = std::move(function); }
    /// On Enter.
    void setDoneFunction(std::function<void()> function) { _doneFunction = std::move(function); }
    /// Takes the back key while the input has the focus.
    void setBackFunction(std::function<void()> function) { _backFunction = std::move(function); }

    /// Multiplies the font's size: the scale at which the field's parent is shown.
    virtual void setCurrentScale(double scale) { _currentScale = scale; }

    /// A hint beside the field in the tree, which shows while the input is empty. The field moves onto it.
    void setPlaceHolder(Ref<TextField> placeHolder) { _placeHolder = std::move(placeHolder); }

    /// Copies the field's text and format to the input and places it. It runs when the field first reaches the stage.
    void draw();
    /// The input does not move by itself: call this when the field has.
    void refreshViewport();

    /// The input lies above everything, so hide it while its page slides or is covered. Meanwhile a still copy of what
    /// was typed stands in its place, masked like the input, so that the page does not look emptied.
    void freeze();
    void unfreeze();

    /// Takes the input off the screen for good.
    void clear();

protected:
    /// In stage pixels.
    virtual Rect inputViewport() const;
    /// The field on the stage, with a margin below it, or below its text if that is higher.
    Rect areaOnStage(double margin, double marginBelowText) const;

    virtual void showPlaceHolder(bool isShown) { _placeHolder->setVisible(isShown); }

    /// False for an input that only ever draws its text into pictures.
    bool _showsStillText = true;

private:
    void arrive();
    void focusIn();
    void focusOut();
    void keyDown(KeyEvent& event);

    Ref<NativeTextInput> _input;
    Ref<TextField> _placeHolder;
    /// The copy that shows while the input is frozen, or null.
    Ref<TextField> _still;
    std::function<void()> _changeFunction;
    std::function<void()> _doneFunction;
    std::function<void()> _backFunction;
    double _currentScale = 1;
    bool _isDrawn = false;
};

/// An input whose mark of a required field shows together with its placeholder.
class MockupRequiredStageTextfield : public MockupStageTextfield {
public:
    using MockupStageTextfield::MockupStageTextfield;

    void setRequiredIcon(Ref<DisplayObject> icon) { _requiredIcon = std::move(icon); }

private:
    void showPlaceHolder(bool isShown) override;

    Ref<DisplayObject> _requiredIcon;
};

/// An input that is never shown, but has the phone draw its text into a picture.
class MockupBitmapStageTextfield : public MockupStageTextfield {
public:
    explicit MockupBitmapStageTextfield(bool isMultiline = false);

    /// A scale above 1.4 counts as 1.2.
    void setCurrentScale(double scale) override;

    /// Transparent, and as large as the input is in stage pixels. Call it after draw().
    Ref<BitmapData> convertToBitmapData() const;

private:
    Rect inputViewport() const override;
};

}
