package com.google.android.gms.ads;

import android.os.Bundle;
import java.util.ArrayList;
import java.util.List;

/** A request that remembers how it was built. */
public final class AdRequest {
  public static final class Builder {
    private final List<String> steps = new ArrayList<>();

    public Builder addKeyword(String keyword) { return step("keyword " + keyword); }
    public Builder setRequestAgent(String agent) { return step("agent " + agent); }

    public Builder addNetworkExtrasBundle(Class<?> adapter, Bundle extras) {
      return step("network " + adapter.getSimpleName() + extras);
    }

    public Builder addCustomEventExtrasBundle(Class<?> adapter, Bundle extras) {
      return step("custom " + adapter.getSimpleName() + extras);
    }

    public AdRequest build() { return new AdRequest(String.join("; ", steps)); }

    private Builder step(String step) {
      steps.add(step);
      return this;
    }
  }

  public final String steps;

  private AdRequest(String steps) { this.steps = steps; }

  @Override public String toString() { return "request"; }
}
