package net.dravo.tarnix.payment.shop;

import org.json.JSONObject;

/**
 * A shop product backed by its JSON form: the getters read the JSON object's members and
 * toString() writes the object back, which the JSON-object constructor accepts again.
 */
public class Product {
    private final JSONObject json;
    private boolean withoutJson;

    public Product(JSONObject json) {
        this.json = json;
    }

    /** A product of the list whose JSON form is not available (toString gives null). */
    static Product withoutJson(JSONObject json) {
        Product p = new Product(json);
        p.withoutJson = true;
        return p;
    }

    public String getId() { return json.optString("id", null); }
    public String getName() { return json.optString("name", null); }
    public double getPrice() { return json.optDouble("price", 0); }
    public String getDescription() { return json.optString("description", null); }
    public String getThumbnailUrl() { return json.optString("thumbnail_url", null); }
    public long getCharge() { return json.optLong("charge", 0); }
    public long getFree() { return json.optLong("free", 0); }
    public long getBonus() { return json.optLong("bonus", 0); }
    public long getTotalAmount() { return json.optLong("total_amount", 0); }
    public int getCampaignType() { return json.optInt("campaign_type", 0); }
    public int getCampaignMode() { return json.optInt("campaign_mode", 0); }
    public String getDefaultId() { return json.optString("default_id", null); }
    public double getDefaultPrice() { return json.optDouble("default_price", 0); }
    public long getIncreaseGem() { return json.optLong("increase_gem", 0); }
    public int getPriority() { return json.optInt("priority", 0); }
    public int getConsumable() { return json.optInt("consumable", 0); }
    public String getStartDatetime() { return json.optString("start_datetime", null); }
    public String getEndDatetime() { return json.optString("end_datetime", null); }
    public String getFormattedPrice() { return json.optString("formatted_price", null); }
    public String getCountryCode() { return json.optString("country_code", null); }
    public String getCurrencyCode() { return json.optString("currency_code", null); }
    public String getLimitedDatetime() { return json.optString("limited_datetime", null); }
    public int getLimitedCount() { return json.optInt("limited_count", 0); }
    public int getProductType() { return json.optInt("product_type", 0); }
    public int getTicketValidDays() { return json.optInt("ticket_valid_days", 0); }
    public int getTicketIssuingGem() { return json.optInt("ticket_issuing_gem", 0); }
    public String getAmenityLabel() { return json.optString("amenity_label", null); }

    @Override
    public String toString() {
        return withoutJson ? null : json.toString();
    }
}
