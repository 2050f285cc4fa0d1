<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Dialog</name>
    <message>
        <location filename="../forms/dialog.ui" line="27"/>
        <source>OLV-2519</source>
        <translation>OLV-2519</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="116"/>
        <source>测量值：</source>
        <translation>Value：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="144"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="160"/>
        <source>串口</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="177"/>
        <source>串口号：</source>
        <translation>SP No.：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="209"/>
        <location filename="../forms/dialog.ui" line="2479"/>
        <source>波特率：</source>
        <translation>Baud Rate：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="226"/>
        <location filename="../forms/dialog.ui" line="243"/>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="233"/>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="238"/>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="248"/>
        <source>230400</source>
        <translation>230400</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="253"/>
        <source>312000</source>
        <translation>312000</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="258"/>
        <source>460800</source>
        <translation>460800</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="263"/>
        <source>500000</source>
        <translation>500000</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="268"/>
        <source>625000</source>
        <translation>625000</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="273"/>
        <source>833000</source>
        <translation>833000</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="278"/>
        <source>921600</source>
        <translation>921600</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="283"/>
        <source>1250000</source>
        <translation>1250000</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="288"/>
        <source>2250000</source>
        <translation>2250000</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="305"/>
        <location filename="../console/connection.cpp" line="83"/>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="319"/>
        <source>刷新串口</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="333"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="407"/>
        <source>清除接收</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="438"/>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="456"/>
        <source>Checksum16</source>
        <translation>Checksum16</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="473"/>
        <source>ENGLISH</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="487"/>
        <source>Update FW</source>
        <translation>Update FW</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="504"/>
        <source>原始数据</source>
        <translation>Raw Data</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="530"/>
        <source>LOW</source>
        <translation>LOW</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="544"/>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="558"/>
        <source>HIGH</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="589"/>
        <source>Max:                     </source>
        <translation>Max:                     </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="619"/>
        <source>Min:                        </source>
        <translation>Min:                        </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="651"/>
        <source>重计</source>
        <translation>Record</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="671"/>
        <source>传感器峰值谷值</source>
        <translation>Sensor peak and valley</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="701"/>
        <source>峰值:</source>
        <translation>Peak</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="715"/>
        <source>谷值:</source>
        <translation>Valley</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="733"/>
        <source>获取峰值谷值</source>
        <translation>Get peak - valley values</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="747"/>
        <source>重置峰值谷值</source>
        <translation>Reset peak - valley values</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="761"/>
        <source>自动重置峰值谷值</source>
        <translation>Auto reset</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="775"/>
        <location filename="../console/overview.cpp" line="82"/>
        <source>归零</source>
        <translation>Zeroing</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="789"/>
        <location filename="../console/sensorcommands.cpp" line="57"/>
        <source>恢复出厂设置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="835"/>
        <location filename="../forms/dialog.ui" line="1051"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="848"/>
        <source>传感器参数：</source>
        <translation>Sensor Parameters：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="861"/>
        <source>【光斑有效区：0-----2496】</source>
        <translation>【Spot Effective Area：0-----2496】</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="879"/>
        <source>HIGH 值：</source>
        <translation>HIGH Value：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="896"/>
        <location filename="../forms/dialog.ui" line="1086"/>
        <source>0.000mm</source>
        <translation>0.000mm</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="910"/>
        <location filename="../forms/dialog.ui" line="1466"/>
        <source>平均次数：</source>
        <translation>Average Time：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="927"/>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="941"/>
        <source>判定等级：</source>
        <translation>Judge Grade：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="958"/>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="972"/>
        <source>EPS类型：</source>
        <translation>EPS Type:</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="989"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1003"/>
        <source>EPS延时次数：</source>
        <translation>delay count: </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1020"/>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1034"/>
        <location filename="../forms/dialog.ui" line="2868"/>
        <source>脏污等级：</source>
        <translation>smudge level: </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1069"/>
        <source>LOW  值：</source>
        <translation>LOW Value：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1100"/>
        <location filename="../forms/dialog.ui" line="1560"/>
        <source>检测模式：</source>
        <translation>Mode：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1117"/>
        <source>自动边缘模式</source>
        <translation>Auto Edge Mode</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1131"/>
        <source>判定过滤器：</source>
        <translation>Judging Filter：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1148"/>
        <location filename="../forms/dialog.ui" line="2445"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1162"/>
        <source>EPS方向：</source>
        <translation>EPS Direct: </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1179"/>
        <location filename="../forms/dialog.ui" line="2772"/>
        <source>凸起</source>
        <translation>rise</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1193"/>
        <source>EPS跳读尺寸：</source>
        <translation>Skip size: </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1210"/>
        <source>0.100</source>
        <translation>0.100</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1224"/>
        <source>是否翻转：</source>
        <translation>Flip：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1241"/>
        <source>否</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1259"/>
        <location filename="../forms/dialog.ui" line="2098"/>
        <source>预设值：</source>
        <translation>Preset Val：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1276"/>
        <source>1.000mm</source>
        <translation>1.000mm</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1290"/>
        <location filename="../forms/dialog.ui" line="1620"/>
        <source>检测方向：</source>
        <translation>Direction：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1307"/>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1335"/>
        <source>EPS输出保持：</source>
        <translation>Output Hold: </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1352"/>
        <location filename="../forms/dialog.ui" line="2735"/>
        <source>关闭</source>
        <translation>close</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1380"/>
        <source>Modbus站号：</source>
        <translation>Modbus address:</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1397"/>
        <source>108</source>
        <translation>108</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1415"/>
        <source>校准值：</source>
        <translation>Calibrate Val：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1432"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1451"/>
        <location filename="../forms/dialog.ui" line="2969"/>
        <source>平均次数</source>
        <translation>Average Time</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1507"/>
        <location filename="../forms/dialog.ui" line="1680"/>
        <location filename="../forms/dialog.ui" line="1805"/>
        <location filename="../forms/dialog.ui" line="2039"/>
        <location filename="../forms/dialog.ui" line="2142"/>
        <location filename="../forms/dialog.ui" line="2289"/>
        <location filename="../forms/dialog.ui" line="2420"/>
        <location filename="../forms/dialog.ui" line="2508"/>
        <location filename="../forms/dialog.ui" line="2797"/>
        <location filename="../forms/dialog.ui" line="2902"/>
        <source>确定</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1521"/>
        <location filename="../forms/dialog.ui" line="1694"/>
        <location filename="../forms/dialog.ui" line="1819"/>
        <location filename="../forms/dialog.ui" line="1913"/>
        <location filename="../forms/dialog.ui" line="2053"/>
        <location filename="../forms/dialog.ui" line="2156"/>
        <location filename="../forms/dialog.ui" line="2303"/>
        <location filename="../forms/dialog.ui" line="2434"/>
        <location filename="../forms/dialog.ui" line="2522"/>
        <location filename="../forms/dialog.ui" line="2827"/>
        <location filename="../forms/dialog.ui" line="2916"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1532"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1545"/>
        <source>检测设定</source>
        <translation>Detection Mode Setting</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1588"/>
        <source>边缘1：</source>
        <translation>Edge 1:</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1648"/>
        <source>边缘2：</source>
        <translation>Edge 2:</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1739"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1758"/>
        <source>模拟输出选择</source>
        <translation>Analogue Output Set</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1773"/>
        <source>电压输出（0~5V）</source>
        <translation>V（0~5V）</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1787"/>
        <source>电流输出（4~20ma）</source>
        <translation>A（4~20ma）</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1830"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1864"/>
        <source>光轴校准：</source>
        <translation>Optic Axis：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1881"/>
        <source>光轴偏向TOP端</source>
        <translation>Light biased towards the TOP</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1899"/>
        <source>基准波形登录</source>
        <translation>Reference waveform login</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1924"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1943"/>
        <source>HIGH/LOW值设定</source>
        <translation>High/Low value</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1958"/>
        <source>HIGH值（mm)：</source>
        <translation>HIGH Value(mm)：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="1995"/>
        <source>LOW值（mm)：</source>
        <translation>LOW Value(mm)：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2064"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2083"/>
        <location filename="../forms/dialog.ui" line="3039"/>
        <source>预设值设定</source>
        <translation>Preset Value</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2167"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2186"/>
        <location filename="../forms/dialog.ui" line="3053"/>
        <source>教导</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2201"/>
        <source>教导种类：</source>
        <translation>Teach-in type：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2245"/>
        <source>公差(mm)：</source>
        <translation>Tolerance(mm)：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2314"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2333"/>
        <location filename="../forms/dialog.ui" line="3067"/>
        <source>感度设定</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2348"/>
        <source>判定等级(%)：</source>
        <translation>Judge Grade(%)：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2388"/>
        <source>过 滤 器：</source>
        <translation>Filter：</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2464"/>
        <source>波特率设定</source>
        <translation>Baud Setting</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2533"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2552"/>
        <source>标签过滤器</source>
        <translation>EPS</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2565"/>
        <source>类型：</source>
        <translation>Type: </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2580"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2585"/>
        <source>EPS1</source>
        <translation>EPS1</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2590"/>
        <source>EPS2</source>
        <translation>EPS2</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2595"/>
        <source>EPS3</source>
        <translation>EPS3</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2600"/>
        <source>EPS4</source>
        <translation>EPS4</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2605"/>
        <source>EPS5</source>
        <translation>EPS5</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2638"/>
        <source>跳读尺寸：</source>
        <translation>skip size : </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2674"/>
        <source>延迟次数：</source>
        <translation>Delay count : </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2720"/>
        <source>保持输出：</source>
        <translation>Output holding : </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2740"/>
        <source>开启</source>
        <translation>Launch</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2757"/>
        <source>跳读方向：</source>
        <translation>skip direct : </translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2777"/>
        <source>凹下</source>
        <translation>Drop</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2782"/>
        <source>凹凸</source>
        <translation>Rise and drop</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2836"/>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2855"/>
        <source>脏污等级</source>
        <translation>smudge level</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2983"/>
        <source>模式选择</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="2997"/>
        <source>模拟输出</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="3011"/>
        <source>光轴校准</source>
        <translation>Optical Axis</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="3025"/>
        <source>HIGH/LOW值</source>
        <translation>HIGH/LOW</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="3081"/>
        <source>波特率设置</source>
        <translation>Baud</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="3095"/>
        <source>标签(EPS)</source>
        <translation>EPS</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="3109"/>
        <source>脏污</source>
        <translation>Smudge</translation>
    </message>
    <message>
        <location filename="../forms/dialog.ui" line="3123"/>
        <source>Modbus 地址修改</source>
        <translation>Modbus Address</translation>
    </message>
    <message>
        <location filename="../console/connection.cpp" line="161"/>
        <location filename="../console/receive.cpp" line="86"/>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="17"/>
        <source>参数请求失败！</source>
        <translation>Parameter request failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="19"/>
        <source>检测设定失败！</source>
        <translation>Detection setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="21"/>
        <source>平均次数设定失败！</source>
        <translation>The average number of settings failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="23"/>
        <source>感度设定失败！</source>
        <translation>Sensitivity setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="25"/>
        <source>High/Low值设定失败！</source>
        <translation>High/Low value setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="27"/>
        <source>滞后值设定失败！</source>
        <translation>The lag value setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="29"/>
        <source>公差设定失败！</source>
        <translation>Tolerance setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="31"/>
        <source>预设值设定失败！</source>
        <translation>The preset value setting failed！</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="33"/>
        <source>模拟输出设定失败！</source>
        <translation>Analog output setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="35"/>
        <source>翻转设定失败！</source>
        <translation>Flip setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="37"/>
        <source>校准值设定失败！</source>
        <translation>Calibration value setting failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="39"/>
        <source>基准波形登录失败！</source>
        <translation>Reference waveform login failed!</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="41"/>
        <source>恢复出厂设置失败！</source>
        <translation>Restore factory settings failed !</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="43"/>
        <source>脏污等级设置失败！</source>
        <translation>Setting smudge level fail</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="45"/>
        <source>标签参数设置失败！</source>
        <translation>Parameter setting fail</translation>
    </message>
    <message>
        <location filename="../link/pendinglist.cpp" line="52"/>
        <source>未知错误！</source>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <location filename="../link/replies.cpp" line="14"/>
        <source>光轴偏向Top！</source>
        <translation>Light biased towards Top!</translation>
    </message>
    <message>
        <location filename="../link/replies.cpp" line="16"/>
        <source>光轴偏向Bottom！</source>
        <translation>Light biased towards Bottom!</translation>
    </message>
    <message>
        <location filename="../link/replies.cpp" line="18"/>
        <source>光轴已居中！</source>
        <translation>Centered!</translation>
    </message>
    <message>
        <location filename="../link/replies.cpp" line="20"/>
        <source>有效光斑太小！</source>
        <translation>The effective spot is too small!</translation>
    </message>
    <message>
        <location filename="../console/connection.cpp" line="62"/>
        <source>断开</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../console/connection.cpp" line="161"/>
        <source>串口出现异常，将影响正常检测工作，请检查！！！</source>
        <translation>Abnormal serial port will affect normal detection. Please check!!!</translation>
    </message>
    <message>
        <location filename="../console/connection.cpp" line="185"/>
        <location filename="../console/sensorcommands.cpp" line="108"/>
        <source>提示</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../console/connection.cpp" line="186"/>
        <source>波特率已改为%1，串口将重新打开，<byte value="xd"/>
若接收数据不正常，请按如下操作：<byte value="xd"/>
1.请先关闭串口,<byte value="xd"/>
2.请选择正确波特率,<byte value="xd"/>
3.重新打开串口！</source>
        <translation>Baud had change to %1,Serial port will reopen </translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="14"/>
        <source>自动边缘检测模式</source>
        <translation>Auto Edge Mode</translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="15"/>
        <source>边缘检测模式</source>
        <translation>Edge Detection Mode</translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="16"/>
        <source>宽度检测模式</source>
        <translation>Width Detection Mode</translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="17"/>
        <source>内径/间隙检测模式</source>
        <translation>Inside diameter/gap detection</translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="18"/>
        <source>指定边缘</source>
        <translation>fixed edge</translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="19"/>
        <source>顶边缘x</source>
        <translation>Top edge x</translation>
    </message>
    <message>
        <location filename="../console/detectmodes.h" line="20"/>
        <source>底边缘x</source>
        <translation>Bottom edge x</translation>
    </message>
    <message>
        <location filename="../console/pages.cpp" line="86"/>
        <source>1点教导</source>
        <translation>1-point teaching</translation>
    </message>
    <message>
        <location filename="../console/pages.cpp" line="87"/>
        <source>2点教导</source>
        <translation>2-point teaching</translation>
    </message>
    <message>
        <location filename="../console/pages.cpp" line="88"/>
        <source>3点教导</source>
        <translation>3-point teaching</translation>
    </message>
    <message>
        <location filename="../console/dialog.cpp" line="159"/>
        <source>波形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../console/dialog.cpp" line="160"/>
        <source>数量</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../console/dialog.cpp" line="161"/>
        <source>结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <location filename="../console/overview.cpp" line="82"/>
        <source>取消归零</source>
        <translation>Cancel Zeroing</translation>
    </message>
    <message>
        <location filename="../console/overview.cpp" line="94"/>
        <source>【光斑有效区：</source>
        <translation>【Spot effective area：</translation>
    </message>
    <message>
        <location filename="../console/overview.cpp" line="93"/>
        <source>,※ 量程小于12.000mm</source>
        <translation>, ※ Range less than 12.000 mm</translation>
    </message>
    <message>
        <location filename="../console/pages.cpp" line="112"/>
        <location filename="../console/pages.cpp" line="167"/>
        <source>公差(mm):</source>
        <translation>Tolerance(mm)：</translation>
    </message>
    <message>
        <location filename="../console/pages.cpp" line="117"/>
        <source>请放入第一个测量工件，按确定键设置教导值!</source>
        <translation>Please put in the first measuring workpiece！</translation>
    </message>
    <message>
        <location filename="../console/teach.cpp" line="70"/>
        <source>请放入第一个测量工件，按确定键设置教导值</source>
        <translation>Please put in the first measuring workpiece</translation>
    </message>
    <message>
        <location filename="../console/teach.cpp" line="82"/>
        <source>请放入第二个测量工件，按确定键设置教导值!</source>
        <translation>Please put in the second measuring workpiece！</translation>
    </message>
    <message>
        <location filename="../console/teach.cpp" line="102"/>
        <source>请放入第三个测量工件，按确定键设置教导值!</source>
        <translation>Please put in the third measuring workpiece！</translation>
    </message>
    <message>
        <location filename="../console/teach.cpp" line="46"/>
        <source>教导失败</source>
        <translation>Teaching failure</translation>
    </message>
    <message>
        <location filename="../console/teach.cpp" line="93"/>
        <source>教导失败：工件1与工件2测量相同！</source>
        <translation>Teaching failure : workpiece 1 and workpiece 2 measure the same!</translation>
    </message>
    <message>
        <location filename="../console/teach.cpp" line="51"/>
        <location filename="../console/teach.cpp" line="119"/>
        <source>参数设置错误</source>
        <translation>Parameter setting error</translation>
    </message>
    <message>
        <location filename="../console/axis.cpp" line="17"/>
        <source>光轴位置：</source>
        <translation>Optic Axis：</translation>
    </message>
    <message>
        <location filename="../console/axis.cpp" line="30"/>
        <source>Question消息框</source>
        <translation>Question message box</translation>
    </message>
    <message>
        <location filename="../console/axis.cpp" line="30"/>
        <source>光轴未校准，是否继续确认？</source>
        <translation>The optical axis is not calibrated, whether to continue to confirm?</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="58"/>
        <source>恢复出厂设置后，传感器参数将会被设定为出厂默认值，请确认是否继续？</source>
        <translation>After the factory setting is restored, the sensor parameters will be set as the factory default value. Please confirm whether to continue ?</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="72"/>
        <source>Modbus设备地址</source>
        <translation>Modbus addr</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="73"/>
        <source>请输入新的Modbus设备地址(除170(0xAA)外，0~255):</source>
        <translation>Please enter the new Modbus device address (other than 170 (0xAA), ranging from 0 to 255):</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="81"/>
        <source>Modbus设备地址错误</source>
        <translation>The Modbus device address is incorrect.</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="81"/>
        <source>请输入正确的设备地址（除170(0xAA)外，0~255)!</source>
        <translation>Please enter a valid device address (other than 170 (0xAA), ranging from 0 to 255)!</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="99"/>
        <source>固件升级密码输入框</source>
        <translation>Password input box for firmware upgrade</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="99"/>
        <source>请输入固件升级密码</source>
        <translation>Please enter the password for firmware upgrade.</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="104"/>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="104"/>
        <source>密码错误！</source>
        <translation>password not correct</translation>
    </message>
    <message>
        <location filename="../console/sensorcommands.cpp" line="108"/>
        <source>串口未打开！</source>
        <translation>Serial port is close</translation>
    </message>
    <message>
        <location filename="../console/results.cpp" line="18"/>
        <location filename="../console/results.cpp" line="23"/>
        <source>测量值:</source>
        <translation>Value：</translation>
    </message>
    <message>
        <location filename="../console/results.cpp" line="19"/>
        <source>顶边缘:</source>
        <translation>Top ：</translation>
    </message>
    <message>
        <location filename="../console/results.cpp" line="20"/>
        <source>底边缘:</source>
        <translation>Bot. ：</translation>
    </message>
    <message>
        <location filename="../console/results.cpp" line="21"/>
        <source>间距:</source>
        <translation>Spacing：</translation>
    </message>
    <message>
        <location filename="../console/results.cpp" line="22"/>
        <source>宽度:</source>
        <translation>Width：</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../forms/plot.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="47"/>
        <source>GET</source>
        <translation>GET</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="54"/>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="61"/>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="70"/>
        <source>NG</source>
        <translation>NG</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="77"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="98"/>
        <source>测量值:</source>
        <translation>Measure Val.:</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="128"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="145"/>
        <source>亚像素：</source>
        <translation>Sub-pixel</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="166"/>
        <location filename="../forms/plot.ui" line="173"/>
        <location filename="../forms/plot.ui" line="216"/>
        <location filename="../forms/plot.ui" line="223"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="195"/>
        <source>测量范围：</source>
        <translation>Measurement range</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="209"/>
        <source>光斑有效区：</source>
        <translation>Effective spot area</translation>
    </message>
    <message>
        <location filename="../forms/plot.ui" line="252"/>
        <source>重计</source>
        <translation>Record</translation>
    </message>
</context>
</TS>
