package net.dravo.tarnix.payment.shop;

import org.json.JSONObject;

/** A shop ticket backed by its JSON form. */
public class Ticket {
    private final JSONObject json;

    public Ticket(JSONObject json) {
        this.json = json;
    }

    public String getAmenityLabel() { return json.optString("amenity_label", null); }
    public String getTicketStartDatetime() { return json.optString("ticket_start_datetime", null); }
    public String getTicketEndDatetime() { return json.optString("ticket_end_datetime", null); }
    public int getAllowNextPurchase() { return json.optInt("allow_next_purchase", 0); }
    public int getValidDays() { return json.optInt("valid_days", 0); }

    @Override
    public String toString() {
        return json.toString();
    }
}
