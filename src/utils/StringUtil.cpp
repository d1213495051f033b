#include "utils/StringUtil.h"

#include "common/Data.h"

namespace pelinor {
namespace {

QString relative(const QString& path)
{
    return path.startsWith('/') ? path.mid(1) : path;
}

} // namespace

QString StringUtil::under(const QString& base, const QString& path)
{
    return path.contains("http") ? path : base + relative(path);
}

QString StringUtil::includedURL(const QString& path)
{
    return under({}, path);
}

QString StringUtil::fileURL(const QString& path)
{
    return under(data().kovURL, path);
}

QString StringUtil::streamingURL(const QString& path)
{
    return "mp4:" + relative(path);
}

} // namespace pelinor
