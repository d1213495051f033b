#include "utils/KovUtil.h"

#include "common/BuildSettings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "utils/StringUtil.h"

#include <QRandomGenerator>

namespace pelinor {
namespace {

QRandomGenerator& generator()
{
    static QRandomGenerator shared = QRandomGenerator::securelySeeded();
    return shared;
}

// Takes up to `count` entries out of the pool at random, in the order drawn.
template <class List>
List draw(List pool, qsizetype count)
{
    List drawn;
    while (std::ssize(drawn) < count && std::ssize(pool) > 0) {
        const auto entry = pool.cbegin() + int(KovUtil::getRandomNumber(double(pool.size())));
        drawn.push_back(*entry);
        pool.erase(entry, entry + 1);
    }
    return drawn;
}

} // namespace

QString KovUtil::fileURL(const QString& path)
{
    return StringUtil::under(buildSettings::contentUrl(), path);
}

QString KovUtil::videoURL(const QString& path)
{
    return "/mp4:" + path;
}

void KovUtil::resizeTxt(TextField& field, double width, int startSize)
{
    constexpr int kStep = 5;
    constexpr int kSmallest = 10;
    field.setFontSize(startSize);
    while (field.textWidth() > width && field.fontSize() > kSmallest)
        field.setFontSize(std::max(field.fontSize() - kStep, kSmallest));
}

void KovUtil::fitTxt(TextField& field, const QString& text, double width, int startSize)
{
    field.setText(text);
    if (field.textWidth() > width)
        resizeTxt(field, width, startSize);
}

void KovUtil::resizeRect(Bitmap& picture, QSize box)
{
    const QSize own = picture.image().deviceIndependentSize().toSize();
    const QSize fitted = own.scaled(box, Qt::KeepAspectRatio);
    picture.setSize(fitted.width(), fitted.height());
}

std::vector<int> KovUtil::outputNum(int n, int count, const std::vector<int>& leftOut)
{
    std::vector<int> candidates;
    for (int value = 0; value < n; ++value) {
        if (std::ranges::find(leftOut, value) == leftOut.end())
            candidates.push_back(value);
    }
    return draw(std::move(candidates), count);
}

QString KovUtil::outputABC(const QString& word, int count)
{
    QString chosen;
    QString others;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        (word.contains(letter) ? chosen : others) += letter;
    chosen += draw(others, count - chosen.size());
    return draw(chosen, chosen.size());
}

QString KovUtil::outPutSpinner(const QString& word)
{
    const int length = int(word.size());
    const int scattered = length <= 4 ? length : (length + 1) / 2;
    const QString letters = draw(word, scattered);
    QString reels = word;
    for (int next = 0; const int place : outputNum(length, scattered))
        reels[place] = letters[next++];
    return reels;
}

double KovUtil::getRandomNumber(double n)
{
    return generator().generateDouble() * n;
}

void KovUtil::seed(quint32 value)
{
    generator().seed(value);
}

} // namespace pelinor
