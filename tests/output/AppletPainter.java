import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.HeadlessException;
import java.awt.image.BufferedImage;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;

/** Paints a compiled applet class into a white image and prints the colours (rrggbb) of
 *  the pixels asked for.  Usage: AppletPainter CLASS WIDTH HEIGHT X,Y ... */
public class AppletPainter {
    public static void main(String[] args) throws Exception {
        Class<?> type = Class.forName(args[0]);
        int w = Integer.parseInt(args[1]), h = Integer.parseInt(args[2]);
        BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = image.createGraphics();
        g.setBackground(Color.WHITE);
        g.setColor(Color.WHITE);
        g.fillRect(0, 0, w, h);
        g.setColor(Color.BLACK);
        type.getMethod("paint", java.awt.Graphics.class).invoke(instance(type), g);
        g.dispose();
        for (int i = 3; i < args.length; i++) {
            String[] xy = args[i].split(",");
            int rgb = image.getRGB(Integer.parseInt(xy[0]), Integer.parseInt(xy[1])) & 0xFFFFFF;
            System.out.println(String.format("%06x", rgb));
        }
    }

    // An applet cannot be constructed without a display; its paint method needs no state,
    // so the object is allocated without running a constructor.
    private static Object instance(Class<?> type) throws Exception {
        try {
            return type.getDeclaredConstructor().newInstance();
        } catch (InvocationTargetException e) {
            if (!(e.getCause() instanceof HeadlessException)) throw e;
            Field field = Class.forName("sun.misc.Unsafe").getDeclaredField("theUnsafe");
            field.setAccessible(true);
            Object unsafe = field.get(null);
            return unsafe.getClass().getMethod("allocateInstance", Class.class).invoke(unsafe, type);
        }
    }
}
