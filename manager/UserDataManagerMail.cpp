// tovra::UserDataManager: the local mail list and the unread mail state. Main thread.
#include <algorithm>

#include "Classes/Util/Converter.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterLocalMailModel.h"
#include "model/LocalMailReadModel.h"
#include "model/MailModel.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

// The answer comes from the count kept in mailCategoryState_, not from a walk over localMails_. A
// change to the local list therefore shows here only after setUnreadMessageCount has been called,
// as resetLocalMail and readLocalMailAt do at their end.
bool UserDataManager::hasUnReadMail() { return mailCategoryState_->hasUnreadMail(); }

bool UserDataManager::shouldShowBalloon() { return mailCategoryState_->hasUnreadMail(); }

// The index is a position in the order resetLocalMail built, so it is good only until the next
// reset. An index outside the list gives nullptr, which callers must check.
std::shared_ptr<MailModel> UserDataManager::getMail(int index) {
    if (index < 0 || static_cast<size_t>(index) >= localMails_.size()) return nullptr;
    return localMails_[static_cast<size_t>(index)];
}

int UserDataManager::countUnreadLocalMails() const {
    return static_cast<int>(std::count_if(localMails_.begin(), localMails_.end(),
                                          [](const std::shared_ptr<MailModel>& mail) { return !mail->getRead(); }));
}

// This lookup can write. The first call for an id stores an unread record stamped with the current
// time, and later calls find that record, so the stamp stays that of the first sight.
std::shared_ptr<LocalMailReadModel> UserDataManager::getLocalMailReadModel(int masterId) {
    const std::string identifier = std::to_string(masterId);
    if (auto stored = findByIdentifier(BLOCK_LOCAL_MAIL_READ_FLAG, identifier)) {
        return LocalMailReadModel::create(stored.get());
    }
    auto model = LocalMailReadModel::create(static_cast<std::uint64_t>(getCurrentTimestamp()), false);
    const std::string text = model->convertToJsonString();
    insertOrUpdateAndResize(BLOCK_LOCAL_MAIL_READ_FLAG, identifier,
                            adoptJson(json_loadb(text.data(), text.size(), 0, nullptr)));
    return model;
}

void UserDataManager::readLocalMailAt(int index, bool isRead) {
    auto mail = getMail(index);
    if (!mail) return;
    // The key makes a round trip here: text to int, then back to text inside
    // getLocalMailReadModel. Both store accesses meet at one record only if the key is a plain
    // decimal number, such as "7".
    auto readModel = getLocalMailReadModel(Converter::toInt(mail->getUniqueKey()));
    readModel->setIsRead(isRead);
    const std::string text = readModel->convertToJsonString();
    insertOrUpdateAndResize(BLOCK_LOCAL_MAIL_READ_FLAG, mail->getUniqueKey(),
                            adoptJson(json_loadb(text.data(), text.size(), 0, nullptr)));
    mailCategoryState_->setUnreadMessageCount(countUnreadLocalMails());
}

void UserDataManager::resetLocalMail(std::vector<std::shared_ptr<MasterLocalMailModel>> masters) {
    localMails_.clear();
    // The null entries must go before the sort, because its comparison dereferences both sides.
    // The vector is a by-value parameter, so the caller's list keeps its entries and order.
    masters.erase(std::remove(masters.begin(), masters.end(), nullptr), masters.end());
    // Highest album id first, and equal ids keep their incoming order: 3, 9, 3 becomes 9, 3, 3
    // with the two threes not exchanged.
    std::stable_sort(masters.begin(), masters.end(),
                     [](const auto& a, const auto& b) { return a->getAlbumId() > b->getAlbumId(); });
    for (const auto& master : masters) {
        auto mail = MailModel::createLocalMail(std::to_string(master->getId()), master->getTitle(), master->getBody(),
                                               master->getFrom(), "", master->getHeaderSprite(), master->getLink());
        // For a mail never listed before, this creates the read record, so the received time set
        // below is the moment of its first listing. A rebuild finds the same record and keeps that
        // time.
        auto readModel = getLocalMailReadModel(master->getId());
        mail->setRead(readModel->getIsRead());
        mail->setReceivedAt(readModel->getSavedAt());
        // Sender ids start at 1. With 0 or less the mail is left without a sender.
        if (master->getSenderCharacterId() >= 1) {
            mail->setSender(PlayerModel::createFromCharactorModel(
                MasterCharactorModel::create(master->getSenderCharacterId())));
        }
        localMails_.push_back(std::move(mail));
    }
    mailCategoryState_->setUnreadMessageCount(countUnreadLocalMails());
}

}  // namespace tovra
