#include "runtime/display/InputField.h"

#include "runtime/Runtime.h"
#include "runtime/display/SoftKeyboard.h"
#include "runtime/display/Stage.h"

#include <QValidator>
#include <private/qquicktextinput_p.h>

namespace pelinor {

// Mends the text instead of refusing it, so that one bad character doesn't cost a whole paste or
// the syllable committed with it. The length is cut here too, after the filter.
class InputField::Filter : public QValidator {
public:
    State validate(QString& text, int& cursor) const override
    {
        QString head = accepted(text.left(cursor));
        const QString tail = accepted(text.mid(cursor)).left(maxLength);
        head.truncate(maxLength - tail.size());
        text = head + tail;
        cursor = int(head.size());
        return Acceptable;
    }

    std::function<bool(QChar)> isAccepted = [](QChar) { return true; };
    int maxLength = std::numeric_limits<int>::max();

private:
    QString accepted(QString text) const
    {
        return text.removeIf([this](QChar each) { return !isAccepted(each); });
    }
};

namespace {

QQuickTextInput& inputOf(const Node& node)
{
    return dynamic_cast<QQuickTextInput&>(node.item());
}

} // namespace

InputField::InputField(Art art) : Node(std::move(art)), filter_(std::make_unique<Filter>())
{
    QQuickTextInput* input = &inputOf(*this);
    input->setValidator(filter_.get());
    input->setActiveFocusOnTab(true);

    // The filter is the context of the connections because it dies with this object.
    const auto report = [this, input](auto signal, Event<> event) {
        QObject::connect(input, signal, filter_.get(), [this, event] { dispatch(event); });
    };
    report(&QQuickTextInput::textEdited, CHANGE);
    report(&QQuickTextInput::preeditTextChanged, CHANGE);
    report(&QQuickTextInput::accepted, SUBMIT);
    // `focus`, unlike `activeFocus`, stays when the learner only switches to another window.
    QObject::connect(input, &QQuickItem::focusChanged, filter_.get(), [this](bool focused) {
        if (isDestroyed())
            return;
        dispatch(focused ? FOCUS_IN : FOCUS_OUT);
        stage().keyboard().setFocused(*this, focused);
    });
}

InputField::~InputField() = default;

QString InputField::text() const
{
    return inputOf(*this).text();
}

void InputField::setText(const QString& text)
{
    inputOf(*this).setText(text);
}

bool InputField::isEmpty() const
{
    return text().isEmpty() && inputOf(*this).preeditText().isEmpty();
}

bool InputField::hasFocus() const
{
    return item().hasFocus();
}

void InputField::takeFocus()
{
    item().forceActiveFocus(Qt::OtherFocusReason);
}

void InputField::setAccepted(std::function<bool(QChar)> isAccepted)
{
    filter_->isAccepted = std::move(isAccepted);
}

void InputField::setMaxLength(int length)
{
    filter_->maxLength = length;
}

} // namespace pelinor
