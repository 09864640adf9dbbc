package com.google.android.gms.ads.initialization;

public interface OnInitializationCompleteListener {
  void onInitializationComplete(Object status);
}
