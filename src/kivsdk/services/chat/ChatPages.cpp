/*
 * Supplies pages of a chat's history from the local database or from a back-end answer.
 * loadStored() reads rows, rebuilds them into messages and judges whether they suffice;
 * ChatService fetches from the back-end when they do not and hands the answer to fromAnswer(). The
 * marks that fromAnswer() sets in prevMsgState are what isSufficient() later relies on to find
 * gaps and the chat's beginning.
 */
#include "kivsdk/services/chat/ChatPages.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelDatabaseService.h"
#include "kivsdk/services/chat/ChatService.h"

namespace ombrix::ChatPages {

namespace {

using Messages = KivChat::Messages;

constexpr std::size_t LATEST_PAGE_SIZE = 20;
constexpr std::size_t OLDER_PAGE_SIZE = 40;
constexpr auto SELECT_PAGE
    = "SELECT * FROM table_Message WHERE _chat=:chat AND _sentAt<=:sentAt ORDER BY _sentAt DESC LIMIT :limit";

// Rebuilding a message is asynchronous, so the futures are chained one after another, which keeps
// the order of the rows. One message that fails makes the whole page fail.
Future<Messages> rebuild(const LocalDatabase::Rows& rows)
{
    auto messages = Future<Messages>::completed();
    for (const Json& row : rows) {
        const auto message = ModelDatabaseService::modelFromSqlResponse(row).constrainedTo<KivMessage>();
        messages = messages.chain([message](const Messages& earlier) {
            return message.map([page = earlier](const Ref<KivMessage>& next) mutable {
                page.push_back(next);
                return page;
            });
        });
    }
    return messages;
}

bool isSufficient(const Messages& page, std::size_t limit)
{
    // The last message, the oldest, may follow a gap, as what lies before it is not part of this
    // page. With a limit of 20, a page of 20 passes if its first 19 follow no gap; a page of 7
    // also needs its last one to be the chat's first. The check for an empty page must come first,
    // or back() and end() - 1 would be invalid.
    return !page.empty() && (page.size() == limit || page.back()->prevMsgState == KivMessage::PREV_STATE_NULL)
        && std::ranges::none_of(page.begin(), page.end() - 1, &KivMessage::followsGap);
}

}

Future<StoredPage> loadStored(const Ref<KivChat>& chat, const Ref<KivMessage>& newest)
{
    if (!Kiv::chatSync() || !newest)
        return Future<StoredPage>::completed();

    // The query includes `newest` itself, so a page of 40 brings at most 39 older messages.
    const auto limit = newest == chat->latestMessage() ? LATEST_PAGE_SIZE : OLDER_PAGE_SIZE;
    const Json parameters = { { ":chat", chat->rowReference() }, { ":sentAt", newest->sentAt() }, { ":limit", limit } };
    return LocalDatabase::instance()
        .executeStatement(SELECT_PAGE, parameters)
        .chain(&rebuild)
        .mapResult([limit](const Either<Messages>& rebuilt) {
            // A failed query or rebuild becomes an empty page, which is never sufficient.
            const auto page = rebuilt.isRight() ? rebuilt.getRight() : Messages();
            return Either<StoredPage>::Right({ page, isSufficient(page, limit) });
        });
}

Messages fromAnswer(const Ref<KivChat>& chat, Json answer)
{
    auto records = elements(member(answer, "messages"));
    // The negated time sorts the newest first, whatever order the answer has. The marking below
    // depends on it.
    sortBy(records, [](const Json& record) { return -numberAt(record, "sentAt"); });
    // Only an explicit false counts; an answer without "hasMore" does not claim to reach the
    // beginning.
    const bool reachesBeginning = member(answer, "hasMore") == false;

    Messages page;
    for (Json& record : records) {
        // For the times 30, 20 and 10, the messages 30 and 20 are marked as having their
        // predecessor stored. Message 10 is marked as the chat's first if there is no more, and
        // otherwise keeps what the record says. The loop must run by reference, since the last
        // record is recognized by its address.
        if (&record != &records.back())
            ensureMember(record, "prevMsgState") = KivMessage::PREV_STATE_IN_DB;
        else if (reachesBeginning)
            ensureMember(record, "prevMsgState") = KivMessage::PREV_STATE_NULL;
        if (auto message = Kiv::chatService().processMessageData(record, chat))
            page.push_back(std::move(message));
    }

    // Without this, processChatData() would process the messages again and add them to the chat,
    // which is left to the caller.
    if (answer.is_object())
        answer.erase("messages");
    Kiv::chatService().processChatData(answer, chat->connection());
    return page;
}

}
