<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>SSID of the callsign</source>
        <translation>呼号的 SSID</translation>
    </message>
    <message>
        <source>SSID of Path1</source>
        <translation>Path1 的 SSID</translation>
    </message>
    <message>
        <source>SSID of Path2</source>
        <translation>Path2 的 SSID</translation>
    </message>
    <message>
        <source>SSID of Path3</source>
        <translation>Path3 的 SSID</translation>
    </message>
    <message>
        <source>MIC-E status</source>
        <translation>MIC-E 状态</translation>
    </message>
    <message>
        <source>Map offset Lon</source>
        <translation>地图偏移 经度</translation>
    </message>
    <message>
        <source>Map offset Lat</source>
        <translation>地图偏移 纬度</translation>
    </message>
    <message>
        <source>Tx/Rx frequency, MHz</source>
        <translation>收发频率 (MHz)</translation>
    </message>
    <message>
        <source>Squelch</source>
        <translation>静噪</translation>
    </message>
    <message>
        <source>Telemetry every</source>
        <translation>遥测间隔</translation>
    </message>
    <message>
        <source>Virtual GPS position</source>
        <translation>虚拟 GPS 位置</translation>
    </message>
    <message>
        <source>Backlight, seconds</source>
        <translation>背光时间 (秒)</translation>
    </message>
    <message>
        <source>Tx volume</source>
        <translation>发射音量</translation>
    </message>
    <message>
        <source>Rx volume</source>
        <translation>接收音量</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Traffic display</source>
        <translation>通信显示</translation>
    </message>
    <message>
        <source>GPRS Callsign</source>
        <translation>GPRS 呼号</translation>
    </message>
    <message>
        <source>GPRS SSID</source>
        <translation>GPRS SSID</translation>
    </message>
    <message>
        <source>APRS-IS passcode</source>
        <translation>APRS-IS 验证码</translation>
    </message>
    <message>
        <source>APRS-IS server</source>
        <translation>APRS-IS 服务器</translation>
    </message>
    <message>
        <source>APRS-IS port</source>
        <translation>APRS-IS 端口</translation>
    </message>
    <message>
        <source>GPRS display</source>
        <translation>GPRS 显示</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Differs from the tracker: Write Config will change it</source>
        <translation>与追踪器中的不同:写入配置会更改它</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>选项卡</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Vostra</source>
        <translation>Vostra</translation>
    </message>
    <message>
        <source>Are you EXIT) ?</source>
        <translation>确定退出吗?</translation>
    </message>
    <message>
        <source>The passcode does not belong to the callsign %1.

APRS-IS servers will take this login as unverified: the tracker&apos;s positions will not reach the network. That is right only for a login that receives and never sends.

Write it anyway?</source>
        <translation>验证码与呼号 %1 不符。

APRS-IS 服务器会把此登录当作未验证:追踪器的位置不会进入网络。只有只接收、从不发送的登录才应这样设置。

仍然写入吗?</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>Save and Write</source>
        <translation>保存并写入</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Load a setup file</source>
        <translation>载入设置文件</translation>
    </message>
    <message>
        <source>Save the settings to a setup file</source>
        <translation>把设置保存到设置文件</translation>
    </message>
    <message>
        <source>Read the configuration from the tracker; again to stop</source>
        <translation>从追踪器读取配置;再按一次停止</translation>
    </message>
    <message>
        <source>Write the configuration to the tracker</source>
        <translation>把配置写入追踪器</translation>
    </message>
    <message>
        <source>Take the tracker out of setup and end the program</source>
        <translation>让追踪器退出设置模式并结束程序</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrona Trakon6 APRS Tracker</source>
        <translation>Veltrona Trakon6 APRS 追踪器</translation>
    </message>
    <message>
        <source>RF RADIO</source>
        <translation>射频电台</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Path1</source>
        <translation>Path1</translation>
    </message>
    <message>
        <source>Path2</source>
        <translation>Path2</translation>
    </message>
    <message>
        <source>Path3</source>
        <translation>Path3</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>MIC-E</source>
        <translation>MIC-E</translation>
    </message>
    <message>
        <source>PTT Delay ms</source>
        <translation>PTT 延时 ms</translation>
    </message>
    <message>
        <source>Decode Output</source>
        <translation>解码输出</translation>
    </message>
    <message>
        <source>KISS Out</source>
        <translation>KISS 输出</translation>
    </message>
    <message>
        <source>Waypoint</source>
        <translation>航点</translation>
    </message>
    <message>
        <source>UI Out</source>
        <translation>UI 输出</translation>
    </message>
    <message>
        <source>TX setup</source>
        <translation>发射设置</translation>
    </message>
    <message>
        <source>1W</source>
        <translation>1W</translation>
    </message>
    <message>
        <source>0.5W</source>
        <translation>0.5W</translation>
    </message>
    <message>
        <source>Auto Power off</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>Hight altitude</source>
        <translation>高海拔</translation>
    </message>
    <message>
        <source>Busy Wait free</source>
        <translation>忙时等待</translation>
    </message>
    <message>
        <source>Tx serial UI out</source>
        <translation>串口 UI 输出</translation>
    </message>
    <message>
        <source>Blue LED </source>
        <translation>蓝色 LED </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>蜂鸣</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>TF/X</source>
        <translation>TF/X</translation>
    </message>
    <message>
        <source>CHINA Only</source>
        <translation>仅限中国</translation>
    </message>
    <message>
        <source>Map Offset</source>
        <translation>地图偏移</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Comment Text</source>
        <translation>注释文本</translation>
    </message>
    <message>
        <source>Status Text</source>
        <translation>状态文本</translation>
    </message>
    <message>
        <source>Digipeater</source>
        <translation>数字中继</translation>
    </message>
    <message>
        <source>Digi Enable</source>
        <translation>启用中继</translation>
    </message>
    <message>
        <source>ALIAS</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>FREQ Tx/RX CTCSS</source>
        <translation>频率 收/发 CTCSS</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>收发</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>DCD</source>
        <translation>DCD</translation>
    </message>
    <message>
        <source>Sque</source>
        <translation>静噪</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Trans Mode</source>
        <translation>发送模式</translation>
    </message>
    <message>
        <source>Delay Time(s)</source>
        <translation>延时(秒)</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Enable slot</source>
        <translation>启用时隙</translation>
    </message>
    <message>
        <source>Timeslot/m</source>
        <translation>时隙/分</translation>
    </message>
    <message>
        <source>Virtual GPS</source>
        <translation>虚拟 GPS</translation>
    </message>
    <message>
        <source>Smart beaconing</source>
        <translation>智能信标</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Slow rate</source>
        <translation>慢速
间隔</translation>
    </message>
    <message>
        <source>Turn angle</source>
        <translation>转弯
角度</translation>
    </message>
    <message>
        <source>Hight speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast rate</source>
        <translation>快速
间隔</translation>
    </message>
    <message>
        <source>Turn slope</source>
        <translation>转弯
斜率</translation>
    </message>
    <message>
        <source>Turn time</source>
        <translation>转弯
时间</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>发</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>收</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>After Write Config, read the tracker back and compare</source>
        <translation>写入配置后读回追踪器并比较</translation>
    </message>
    <message>
        <source>VER</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Config Ver 20150214</source>
        <translation>配置版本 20150214</translation>
    </message>
    <message>
        <source>Trakon6 Ver</source>
        <translation>Trakon6 版本</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>显示</translation>
    </message>
    <message>
        <source> Trakon6 APRS Tracker</source>
        <translation> Trakon6 APRS 追踪器</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>GPRS SETUP</source>
        <translation>GPRS 设置</translation>
    </message>
    <message>
        <source>GPRS CONFIG</source>
        <translation>GPRS 配置</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器:</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Save and Write</source>
        <translation>保存并写入</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Log in to the server with this login, as the modem will, and show its answer</source>
        <translation>像模块那样用此登录连接服务器,并显示其回答</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Read Config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Write Config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Load Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Save and Write</source>
        <translation>保存并写入</translation>
    </message>
    <message>
        <source>Tx/Rx</source>
        <translation>收发</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>Sque</source>
        <translation>静噪</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Timeslot/m</source>
        <translation>时隙/分</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>收</translation>
    </message>
    <message>
        <source>Config Ver 20150214</source>
        <translation>配置版本 20150214</translation>
    </message>
    <message>
        <source>Trakon6 Ver</source>
        <translation>Trakon6 版本</translation>
    </message>
    <message>
        <source> Trakon6 APRS Tracker</source>
        <translation> Trakon6 APRS 追踪器</translation>
    </message>
    <message>
        <source>Low speed : 1-999 km/h  default 10</source>
        <translation>低速:1-999 km/h,默认 10</translation>
    </message>
    <message>
        <source>Slow rate: 1-9999 s  default 300</source>
        <translation>慢速间隔:1-9999 秒,默认 300</translation>
    </message>
    <message>
        <source>Hight speed : 1-999 km/h  default 60</source>
        <translation>高速:1-999 km/h,默认 60</translation>
    </message>
    <message>
        <source>Fast rate : 1-999 s  default 60</source>
        <translation>快速间隔:1-999 秒,默认 60</translation>
    </message>
    <message>
        <source>Turn slope : 1-999   default 240</source>
        <translation>转弯斜率:1-999,默认 240</translation>
    </message>
    <message>
        <source>Turn angle : 1-999   default 28</source>
        <translation>转弯角度:1-999,默认 28</translation>
    </message>
    <message>
        <source>Turn time : 1-999 s  default 5</source>
        <translation>转弯时间:1-999 秒,默认 5</translation>
    </message>
    <message>
        <source>TX/RX Freq  :XXX.XXXX  Example :144.6400(136.0000-174.0000MHz)  step:6.25KHz or 5KHz</source>
        <translation>收发频率:XXX.XXXX,例如 144.6400(136.0000-174.0000MHz),步进 6.25KHz 或 5KHz</translation>
    </message>
    <message>
        <source>(01-99) Once every time Tx. For example 10  :if tx 10 time  then transmit telemetry </source>
        <translation>(01-99)每发射若干次发送一次遥测。例如 10:每发射 10 次发送一次遥测</translation>
    </message>
    <message>
        <source>00-60    For example, if you set timeslot 12, it will transmit at 12 seconds transmit of every minute</source>
        <translation>00-60。例如时隙设为 12,则在每分钟的第 12 秒发射</translation>
    </message>
    <message>
        <source>Telemetry  0:Disable  1:Enble</source>
        <translation>遥测 0:关闭 1:开启</translation>
    </message>
    <message>
        <source>Timeslotting  0:Disable  1:Enble</source>
        <translation>时隙 0:关闭 1:开启</translation>
    </message>
    <message>
        <source>Blue LED 0:if GPS positioning then blue LED off, 1:if GPS positioning then blue LED on</source>
        <translation>蓝色 LED 0:GPS 定位后蓝灯灭,1:GPS 定位后蓝灯亮</translation>
    </message>
    <message>
        <source>Software DCD: 0:  Blue led  display squelch  1: Blue led  display  Software DCD </source>
        <translation>软件 DCD:0:蓝灯显示静噪,1:蓝灯显示软件 DCD</translation>
    </message>
    <message>
        <source>manual  mode  Auto save power--Pelvar will power off  when last  trans over 90 minute</source>
        <translation>手动模式下自动省电:最后一次发射超过 90 分钟后 Pelvar 自动关机</translation>
    </message>
    <message>
        <source>Rx Volume 1-9   (Default 8)</source>
        <translation>接收音量 1-9(默认 8)</translation>
    </message>
    <message>
        <source>Tx Volume 1-6   (Default 6)</source>
        <translation>发射音量 1-6(默认 6)</translation>
    </message>
    <message>
        <source>Squelch 0-8 (0 = Disabled, default 1)</source>
        <translation>静噪 0-8(0 = 关闭,默认 1)</translation>
    </message>
    <message>
        <source>Connection is successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Connection fails</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Read Error..Again  try  read..........</source>
        <translation>读取错误,正在重新读取……</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>读取成功</translation>
    </message>
    <message>
        <source>Writing ...... </source>
        <translation>正在写入…… </translation>
    </message>
    <message>
        <source>Write successful !</source>
        <translation>写入成功!</translation>
    </message>
    <message>
        <source>Write failure , Please try again !</source>
        <translation>写入失败,请重试!</translation>
    </message>
    <message>
        <source>Write verified</source>
        <translation>写入已校验</translation>
    </message>
    <message>
        <source>Default Load Successed</source>
        <translation>默认设置已载入</translation>
    </message>
</context>
<context>
    <name>SettingsAids</name>
    <message>
        <source>Explain…</source>
        <translation>设置说明…</translation>
    </message>
    <message>
        <source>What the settings mean: position, smart beaconing, symbol, path and SSID (Ctrl+E)</source>
        <translation>各项设置的含义:位置、智能信标、符号、路径和 SSID (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pick a symbol by its picture</source>
        <translation>按图片选择符号</translation>
    </message>
    <message>
        <source> — click to pick another</source>
        <translation> — 点击选择其他符号</translation>
    </message>
</context>
</TS>
