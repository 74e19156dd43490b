package org.tidyburg.test;

// An older host that predates the render switch: it has no disableRender at all.
public final class HostWithoutRender {
  public static int eventCount;
  public static String lastEvent;

  private HostWithoutRender() {}

  public static void requestReview() {}

  public static void logEvent(String name) {
    eventCount++;
    lastEvent = name;
  }

  public static void ShareTo(String name) {}
}
