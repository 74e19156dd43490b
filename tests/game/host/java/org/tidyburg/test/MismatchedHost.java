package org.tidyburg.test;

// A host whose methods carry the right names but the wrong shapes: none of them may be called.
public final class MismatchedHost {
  public static int calls;

  private MismatchedHost() {}

  public void requestReview() {
    calls++;
  }

  public static void logEvent(int code) {
    calls++;
  }

  public static String ShareTo(String name) {
    calls++;
    return name;
  }

  public static int disableRender() {
    calls++;
    return 1;
  }
}
