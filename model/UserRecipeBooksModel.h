// tovra::UserRecipeBooksModel: one recipe-book entry ("user_recipe_books") with the read flag it
// was read with and its recipe master row. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class MasterRecipeModel;

class UserRecipeBooksModel {
public:
    // The recipe id is that of the master row found for "recipe_id" (0 without one).
    static std::shared_ptr<UserRecipeBooksModel> create(json_t* record, bool isRead);
    static std::shared_ptr<UserRecipeBooksModel> createFromJsonString(const std::string& text);

    virtual ~UserRecipeBooksModel() = default;
    virtual std::int32_t getRecipeId() const { return recipeId_; }
    virtual void setRecipeId(std::int32_t v) { recipeId_ = v; }
    virtual std::string getObtainedAt() const { return obtainedAt_; }
    virtual void setObtainedAt(const std::string& v) { obtainedAt_ = v; }
    virtual std::shared_ptr<MasterRecipeModel> getMasterRecipeModel() const { return master_; }
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }

private:
    UserRecipeBooksModel() = default;

    std::int32_t recipeId_ = 0;
    std::string obtainedAt_;
    std::shared_ptr<MasterRecipeModel> master_;
    bool isRead_ = false;
};

}  // namespace tovra
