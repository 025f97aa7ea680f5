/*
 * Builds a one-screen form on the Stage, plus a separate layer that serves as its loading veil.
 * Events from the inputs, the buttons, the application and the Stage end in report(), which feeds
 * both the debug output and the status text. A send raises the veil, and either outcome of the
 * request goes through conclude(), which lowers it again.
 */
#include "support/FormApp.h"

#include "drive/Scene.h"
#include "platform/Application.h"
#include "platform/DebugOutput.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/NativeTextInput.h"
#include "platform/sound/SoundMixer.h"

namespace ombrix {

namespace {

constexpr double THINKING_TIME = 500;

class FormScreen : public Sprite {
    void init() override
    {
        _status->setPosition(40, 480);
        addChild(_status);
        _name = addInput("nameInput", 100);
        _name->keyboardType = KeyboardType::Email;
        _name->returnKeyLabel = ReturnKeyLabel::Next;
        // The listener reads _password when a key is pressed, not when it is registered, so it may
        // be set up before that field is assigned below.
        _name->keyDown.add(this, [this](const KeyEvent& event) {
            if (event.key() == Key::Enter)
                _password->assignFocus();
        });
        _password = addInput("passwordInput", 200);
        _password->setPassword(true);

        addButton("sendButton", { 40, 300, 560, 90 })->on(TouchEvent::CLICK, this, &FormScreen::send);
        addButton("crashButton", { 40, 420, 20, 20 })->on(TouchEvent::CLICK, this, [] {
            throw std::logic_error("crashed");
        });

        auto& application = Application::instance();
        application.onInvoke(this, [this] { report("invoked"); });
        application.deactivated.add(this, [this] { report("deactivated"); });
        Stage::instance().on(KeyEvent::DOWN, this, [this](const KeyEvent& event) {
            if (event.key() == Key::Back)
                report("back");
        });
    }

    Ref<NativeTextInput> addInput(std::string name, double y)
    {
        const Rect area { 40, y, 560, 60 };
        // The background goes onto the screen's own graphics and is larger than the viewport,
        // which leaves a margin around the native text.
        graphics().fill(Path::roundRect(area.inflated(12), 16), 0xEEF7FA);
        auto input = make<NativeTextInput>();
        input->setName(std::move(name));
        input->setFormat({ .size = 40 });
        input->setViewport(area);
        input->attach();
        return input;
    }

    Ref<Sprite> addButton(std::string name, const Rect& area)
    {
        auto button = add<Sprite>();
        button->setName(std::move(name));
        // A radius of half the height rounds the ends fully: 45 for the send button's height of
        // 90, while the 20 by 20 crash button becomes a circle.
        button->graphics().fill(Path::roundRect(area, area.height / 2), 0x29CA2C);
        return button;
    }

    void send()
    {
        SoundMixer::instance().play("SoundClick");
        report("sent " + _name->text() + "/" + _password->text());
        veil().setVisible(true);
        const auto transfer = HttpTransport::instance().send({
            .url = Settings::instance().text("server") + "/api/time/get",
            .method = "POST",
            .fields = { { "name", _name->text() }, { "passwordHash", _password->text() } },
        });
        // The name is read again when the answer arrives, so the greeting shows the field's text
        // at that moment, not the text that was sent.
        transfer->completed.add(this, [this] { conclude("Hello,\n" + _name->text()); });
        transfer->failed.add(this, [this] { conclude("No network"); });
    }

    void conclude(const std::string& outcome)
    {
        report(outcome);
        // The outcome is reported at once, but the veil stays up for THINKING_TIME longer.
        callLater(this, THINKING_TIME, [] { veil().setVisible(false); });
    }

    void report(const std::string& line)
    {
        DebugOutput::write(line);
        _status->setText(line);
    }

    // Found by name at each call, because startFormApp() adds that layer only after the screen.
    static Sprite& veil() { return *Stage::instance().child(drive::Scene::LOADING_LAYER); }

    Ref<TextField> _status = make<TextField>(TextFormat { .size = 40 }, Size { 560, 120 });
    Ref<NativeTextInput> _name;
    Ref<NativeTextInput> _password;
};

}

void startFormApp()
{
    const auto screens = Stage::instance().add<Sprite>();
    screens->setName(drive::Scene::SCREEN_LAYER);
    screens->add<FormScreen>();

    const auto veil = Stage::instance().add<Sprite>();
    // veil() depends on this name to find the layer.
    veil->setName(drive::Scene::LOADING_LAYER);
    veil->setVisible(false);
}

}
