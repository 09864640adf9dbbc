package com.google.ads.mediation.admob;

/** Only its class is needed, as the key of the network's extras. */
public final class AdMobAdapter {}
