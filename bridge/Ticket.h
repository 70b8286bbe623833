// A shop ticket, built through Ticket::Builder; `json` is the SDK ticket's own JSON form.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/TarnixTypes.h"

namespace tarnix {

class Ticket {
public:
    class Builder {
    public:
        Builder& setAmenityLabel(const std::string& v) {
            amenityLabel_ = v;
            return *this;
        }
        Builder& setTicketStartDatetime(const std::string& v) {
            ticketStartDatetime_ = v;
            return *this;
        }
        Builder& setTicketEndDatetime(const std::string& v) {
            ticketEndDatetime_ = v;
            return *this;
        }
        Builder& setValidDays(int32_t v) {
            validDays_ = v;
            return *this;
        }
        Builder& setAllowNextPurchase(AllowNextPurchaseType v) {
            allowNextPurchase_ = v;
            return *this;
        }
        Builder& setJson(const std::string& v) {
            json_ = v;
            return *this;
        }
        Ticket build() const { return Ticket(*this); }

    private:
        friend class Ticket;
        std::string amenityLabel_;
        std::string ticketStartDatetime_;
        std::string ticketEndDatetime_;
        int32_t validDays_ = 0;
        AllowNextPurchaseType allowNextPurchase_ = 0;
        std::string json_;
    };

    explicit Ticket(const Builder& b)
        : amenityLabel_(b.amenityLabel_),
          ticketStartDatetime_(b.ticketStartDatetime_),
          ticketEndDatetime_(b.ticketEndDatetime_),
          validDays_(b.validDays_),
          allowNextPurchase_(b.allowNextPurchase_),
          json_(b.json_) {}
    Ticket(const Ticket&) = default;
    Ticket& operator=(const Ticket&) = default;

    std::string amenityLabel() const { return amenityLabel_; }
    std::string ticketStartDatetime() const { return ticketStartDatetime_; }
    std::string ticketEndDatetime() const { return ticketEndDatetime_; }
    int32_t validDays() const { return validDays_; }
    AllowNextPurchaseType allowNextPurchaseType() const { return allowNextPurchase_; }
    std::string json() const { return json_; }

private:
    std::string amenityLabel_;
    std::string ticketStartDatetime_;
    std::string ticketEndDatetime_;
    int32_t validDays_;
    AllowNextPurchaseType allowNextPurchase_;
    std::string json_;
};

}  // namespace tarnix
