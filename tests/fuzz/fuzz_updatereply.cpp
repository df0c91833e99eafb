// The update service's reply body, then the link checks on its "url".
#include "FuzzHelper.h"
#include "UpdateCheck.h"
#include "UpdateDownload.h"

static void setup() {}

TW_FUZZ_TARGET(setup)
{
    const UpdateCheck::Reply reply = UpdateCheck::readReply(input.bytes);
    const QUrl service(QStringLiteral("https://updates.example.com/software"));
    const QUrl link(reply.url);
    if (UpdateDownload::isAllowedLink(link, service)) {
        // Only https on the service's own host passes.
        Fuzz::require(link.scheme() == QLatin1String("https") && link.host() == service.host() &&
                          link.userInfo().isEmpty(),
                      "a link off the service was allowed");
        const QString name = UpdateDownload::fileNameOf(link);
        Fuzz::require(!name.contains(QLatin1Char('/')) && name != QLatin1String("..") && name != QLatin1String("."),
                      "a downloaded file name leaves its folder");
    }
    const QUrl next = UpdateDownload::resolveRedirect(service, QUrl(reply.releaseNote));
    (void)next;
}
