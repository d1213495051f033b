// Media addresses, fitting of texts and pictures, and the app's random draws.
#pragma once

#include <QSize>
#include <QString>

#include <vector>

namespace pelinor {

class Bitmap;
class TextField;

class KovUtil {
public:
    // The content server's address for a media path. One that contains "http" is left as it is.
    static QString fileURL(const QString& path);
    // The stream name for a movie path.
    static QString videoURL(const QString& path);

    // Sets the start size, then goes down by 5 until the text fits the width or the size is 10: a
    // smaller text can't be read, and a size of 0 or less is ignored, so that a text too wide at
    // every size would be shrunk for ever.
    static void resizeTxt(TextField& field, double width, int startSize = 60);
    // Shows the text at the field's own size if it fits, and else does resizeTxt().
    static void fitTxt(TextField& field, const QString& text, double width, int startSize);
    // Shrinks or enlarges the picture to fit the box, in whole points and in proportion.
    static void resizeRect(Bitmap& picture, QSize box);

    // `count` distinct numbers below `n` in random order; all that there are if there are fewer.
    static std::vector<int> outputNum(int n, int count, const std::vector<int>& leftOut = {});
    // The word's distinct capitals, filled up with other capitals to `count`, shuffled.
    static QString outputABC(const QString& word, int count);
    // The word with some of its letters scattered: where the spinner's reels start.
    static QString outPutSpinner(const QString& word);
    // From 0 up to, not including, `n`.
    static double getRandomNumber(double n);

    // Makes the draws repeatable, for tests.
    static void seed(quint32 value);
};

} // namespace pelinor
