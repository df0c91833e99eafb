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
        // Only https on the service's own origin passes.
        Fuzz::require(link.scheme() == QLatin1String("https") && link.host() == service.host() &&
                          link.port(443) == 443 && link.userInfo().isEmpty(),
                      "a link off the service was allowed");
    }
    const QUrl next = UpdateDownload::resolveRedirect(service, QUrl(reply.releaseNote));
    (void)next;
}
