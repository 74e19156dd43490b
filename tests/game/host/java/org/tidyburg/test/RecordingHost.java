package org.tidyburg.test;

// A complete host: records every call in static fields that the native test reads back over JNI.
public final class RecordingHost {
  public static int reviewCount;
  public static int eventCount;
  public static String lastEvent;
  public static int shareCount;
  public static String lastShare;
  public static int renderQueries;
  public static boolean renderAnswer;
  public static String lastThread;
  private static Thread lastCaller;

  private RecordingHost() {}

  public static void requestReview() {
    reviewCount++;
  }

  public static void logEvent(String name) {
    eventCount++;
    lastEvent = name;
    lastCaller = Thread.currentThread();
    lastThread = lastCaller.getName();
  }

  // Whether the thread of the last logEvent is still attached to the VM.
  public static boolean lastCallerAlive() {
    return lastCaller != null && lastCaller.isAlive();
  }

  public static void ShareTo(String name) {
    shareCount++;
    lastShare = name;
  }

  public static boolean disableRender() {
    renderQueries++;
    return renderAnswer;
  }
}
