#include "support/StandInKeyboard.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <private/qinputmethod_p.h>
#include <qpa/qplatforminputcontext.h>

namespace pelinor::harness {
namespace {

bool takesText(QObject* object)
{
    if (!object)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

class StandInKeyboard::Context final : public QPlatformInputContext {
public:
    explicit Context(const bool& isPresent) : isPresent_(isPresent)
    {
        connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [this](QObject* object) {
            if (!takesText(object))
                setUp(false);
        });
    }

    bool isValid() const override { return true; }
    void showInputPanel() override { setUp(isPresent_); }
    void hideInputPanel() override { setUp(false); }
    bool isInputPanelVisible() const override { return isUp_; }
    QRectF keyboardRect() const override { return isUp_ ? kArea : QRectF(); }

private:
    void setUp(bool up)
    {
        if (std::exchange(isUp_, up) == up)
            return;
        emitInputPanelVisibleChanged();
        emitKeyboardRectChanged();
    }

    const bool& isPresent_;
    bool isUp_ = false;
};

StandInKeyboard::StandInKeyboard() : context_(std::make_unique<Context>(isPresent))
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = context_.get();
}

StandInKeyboard::~StandInKeyboard()
{
    QInputMethodPrivate::get(QGuiApplication::inputMethod())->testContext = nullptr;
}

bool StandInKeyboard::isUp() const
{
    return context_->isInputPanelVisible();
}

void StandInKeyboard::close()
{
    context_->hideInputPanel();
}

} // namespace pelinor::harness
