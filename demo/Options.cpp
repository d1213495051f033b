/*
 * Turns the command line and three environment variables into one Options value, or throws a
 * Failure worded for the person at the terminal. The parser holds its defaults as text, so a
 * default goes through the same conversion as a typed value. The helpers check what one option can
 * settle alone; the checks that weigh several options, or the environment, follow once the Options
 * are built.
 */
#include "Options.h"

#include "Failure.h"
#include "catalog/CatalogReader.h"
#include "store/Credentials.h"

#include <QCommandLineParser>

namespace pelinor::service {
namespace {

quint16 portOf(const QCommandLineParser& parser, const QString& option)
{
    bool isPort = false;
    // toUShort refuses text and numbers above 65535, so "65536" clears isPort rather than wrapping
    // round to 0, which would pick a free port.
    const quint16 port = parser.value(option).toUShort(&isPort);
    if (!isPort)
        throw Failure(QString("--%1 takes a number from 0 to 65535").arg(option));
    return port;
}

std::chrono::milliseconds timeoutOf(const QCommandLineParser& parser)
{
    bool isNumber = false;
    const double seconds = parser.value("timeout").toDouble(&isNumber);
    if (!isNumber || !(seconds > 0 && seconds <= 3600))
        throw Failure("--timeout takes a number of seconds, above 0 and at most 3600");
    // Fractions of a second survive: 2.5 gives 2500 ms.
    return std::chrono::milliseconds(qRound64(seconds * 1000));
}

} // namespace

Options readOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Pelinor's local service, with its demo course.");
    parser.addHelpOption();
    parser.addOptions({
        {"state", "Where accounts and progress are kept.", "folder"},
        {"media", "Where pictures, sounds and movies are made (default: in the state).", "folder"},
        {"course", "A course file to serve in place of the demo course.", "file", kDemoCourse},
        {"port", "The HTTP port; 0 picks a free one (default: 8470).", "number", "8470"},
        {"rtmp-port", "The RTMP port; 0 picks a free one (default: 8471).", "number", "8471"},
        {"timeout",
         "Close a connection that is idle this long, or whose request takes longer to come "
         "(default: 10).",
         "seconds", "10"},
        {"make-media-only", "Make the media, then exit."},
        {"authoring", "Also let the cue editor save, which changes every learner's movies. Never "
                      "for a service that others can reach."},
    });
    parser.process(arguments);

    const QString state = parser.value("state");
    // isSet tells a missing --media from an empty one: the first falls back to a folder in the
    // state, the second stays empty and is refused below.
    const Options options{
        .stateFolder = state,
        .mediaFolder = parser.isSet("media") ? parser.value("media") : state + "/media",
        .courseFile = parser.value("course"),
        .port = portOf(parser, "port"),
        .rtmpPort = portOf(parser, "rtmp-port"),
        .timeout = timeoutOf(parser),
        .makeMediaOnly = parser.isSet("make-media-only"),
        .isAuthoring = parser.isSet("authoring"),
        .salt = qEnvironmentVariable("PELINOR_SALT", PELINOR_SALT),
        .demoLogin = qEnvironmentVariable("PELINOR_DEMO_ID", PELINOR_DEMO_ID),
        .demoPassword = qEnvironmentVariable("PELINOR_DEMO_PASSWORD", PELINOR_DEMO_PASSWORD),
    };
    // Making the media needs no state, provided that --media says where. Without it the folder
    // would come from the empty state, as "/media".
    if (state.isEmpty() && !(options.makeMediaOnly && parser.isSet("media")))
        throw Failure("--state is required; see --help");
    if (options.mediaFolder.isEmpty())
        throw Failure("--media takes a folder");
    // The built-in defaults go through these checks as well, not just values from the environment.
    if (!isValidLogin(options.demoLogin))
        throw Failure("PELINOR_DEMO_ID must be 5 to 12 letters, digits, '-' or '_'");
    if (!isValidPassword(options.demoPassword))
        throw Failure("PELINOR_DEMO_PASSWORD must be 5 to 20 characters, without Hangul, spaces, "
                      "quotes, commas or backslashes");
    return options;
}

} // namespace pelinor::service
