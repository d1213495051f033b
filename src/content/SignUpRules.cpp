/*
 * Checks the sign-up texts. checkID and checkPassword hold what can be wrong while the learner is
 * still typing, and pass an empty text; checkForm adds the lower limits, the agreements and the
 * match of the passwords, and gives the first complaint in the order of its list.
 */
#include "content/SignUpRules.h"

#include <QRegularExpression>

namespace pelinor {
namespace {

constexpr auto kIdLength = "아이디는 5자 이상 12자 까지 입니다.";
constexpr auto kPasswordLength = "비밀번호는 5자 이상 20자 까지 입니다.";

} // namespace

bool isNameCharacter(QChar character)
{
    const char16_t unit = character.unicode();
    // Without the bound of 128, isLetterOrNumber would also take letters such as "é".
    return (unit >= u'ㄱ' && unit <= u'힝') || (unit < 128 && character.isLetterOrNumber());
}

Complaint checkID(const QString& id)
{
    static const QRegularExpression refused("[^a-zA-Z0-9_-]");
    if (id.size() > 12)
        return kIdLength;
    if (id.contains(refused))
        return "아이디에 사용 할 수 없는 문자가\n포함되어 있습니다.";
    return std::nullopt;
}

Complaint checkPassword(const QString& password)
{
    // The raw string hands both backslashes to the pattern, where they stand for one refused
    // backslash.
    static const QRegularExpression refused(R"([ㄱ-ㅣ가-힣'"\\,￦])");
    if (password.size() > 20)
        return kPasswordLength;
    if (password.contains(refused))
        return "비밀번호에 사용 할 수 없는 문자가\n포함되어 있습니다.";
    return std::nullopt;
}

Complaint checkForm(const SignUpForm& form)
{
    const auto unless = [](bool isFine, const char* message) {
        return isFine ? Complaint() : message;
    };
    // The live checks come again, because text changed under a dialog escapes them.
    const Complaint inOrder[]{
        unless(form.agreesToTerms, "이용약관에 동의해주세요."),
        unless(form.agreesToPrivacy, "개인정보 취급 방침에 동의해주세요."),
        unless(form.id.size() >= 5, kIdLength),
        checkID(form.id),
        unless(!form.name.isEmpty(), "이름을 입력해 주세요."),
        unless(form.password.size() >= 5, kPasswordLength),
        checkPassword(form.password),
        unless(form.password == form.confirmation, "비밀번호가 일치하지 않습니다."),
        unless(form.mobile.size() >= 10, "전화번호를 입력하세요."),
    };
    // With both agreements given, an ID of 3 characters and an empty name give the ID message
    // alone, since it stands earlier.
    for (const Complaint& complaint : inOrder) {
        if (complaint)
            return complaint;
    }
    return std::nullopt;
}

} // namespace pelinor
