// The lines of the bank code-help lists, by name, as the banks' manuals give them (typos and spacing kept).
// The CNAB 240 title kinds and movements are made from their code tables in uBancoAjudaCodigos.cpp.
#include "treasury/uBancoAjudaInterno.h"
#include "treasury/uBancoAjudaCodigos.h"
#include <QHash>
#include <QString>

namespace banco {

namespace {

// Builds a hash from list name to display lines on the first lookup, then hands out constant
// references into it. The builder writes most lists as literal lines, derives one from a list
// already in the hash, and has the code-table function add eight more before returning. The lookup
// keeps the result in a function-local static, so later calls only read it. Names are plain text
// keys, so a misspelt one raises no error and just finds nothing. Headings, notes and indents are
// ordinary lines too, which means that a line's position in a list is not always that of a code.
QHash<QString, QStringList> bcoListasAjuda()
{
    // Keys must stay distinct, because QHash::insert replaces the value of a key it already holds
    // and a second list under the same name would silently drop the first. The hash has no useful
    // order, but each QStringList keeps its lines in the order written.
    QHash<QString, QStringList> l;
    // Abbreviation first, code in brackets. LC stands twice, 07 for bank 353 and 30 for bank 008,
    // so the abbreviation alone does not identify a code. Each literal goes through
    // QString::fromUtf8 because accented letters and the long dash take several bytes in UTF-8;
    // reading them as Latin-1 would show wrong characters.
    l.insert("documentos.A", {
        QString::fromUtf8("DM(02) - DUPLICATA MERCANTIL"),
        QString::fromUtf8("DS(04) - DUPLICATA DE SERVICO"),
        QString::fromUtf8("LC(07) - LETRA DE CÂMBIO (SOMENTE PARA BANCO 353)"),
        QString::fromUtf8("LC(30) - LETRA DE CÂMBIO (SOMENTE PARA BANCO 008)"),
        QString::fromUtf8("NP(12) - NOTA PROMISSORIA"),
        QString::fromUtf8("NR(13) - NOTA PROMISSORIA RURAL"),
        QString::fromUtf8("RC(17) - RECIBO"),
        QString::fromUtf8("AP(20) – APOLICE DE SEGURO"),
        QString::fromUtf8("CH(97) – CHEQUE"),
        QString::fromUtf8("ND(98) - NOTA PROMISSORIA DIRETA"),
        QString::fromUtf8("OU(99) - Outros"),
    });
    // Close to documentos.A but not interchangeable: 13 is NS here and NR there, 97 is CS here and
    // CH there, and 98 carries ND in both with different names. Code 20 stands only in
    // documentos.A.
    l.insert("documentos.B", {
        QString::fromUtf8("DM(02) - DUPLICATA MERCANTIL"),
        QString::fromUtf8("DS(04) - DUPLICATA DE SERVICO"),
        QString::fromUtf8("LC(07) - LETRA DE CÂMBIO (SOMENTE PARA BANCO 353)"),
        QString::fromUtf8("LC(30) - LETRA DE CÂMBIO (SOMENTE PARA BANCO 008)"),
        QString::fromUtf8("NP(12) - NOTA PROMISSORIA"),
        QString::fromUtf8("NS(13) - NOTA DE SEGURO"),
        QString::fromUtf8("RC(17) - RECIBO"),
        QString::fromUtf8("CS(97) – COBRANÇA SERIADA"),
        QString::fromUtf8("ND(98) - NOTA DE DÉBIDO"),
        QString::fromUtf8("OU(99) - Outros"),
    });
    // The codes are letters, from A to K without F. They are the letters that titulos.sicredi400
    // pairs with numbers, so NP is C here and 3(C) there; a change to one list does not reach the
    // other.
    l.insert("documentos.C", {
        QString::fromUtf8("DMI(A) - DUPLICATA MERCANTIL POR INDICAÇÃO"),
        QString::fromUtf8("DR(B) - DUPLICATA DE RURAL"),
        QString::fromUtf8("NP(C) - NOTA PROMISSORIA"),
        QString::fromUtf8("NR(D) - NOTA PROMISSORIA RURAL"),
        QString::fromUtf8("NS(E) - NOTA DE SEGURO"),
        QString::fromUtf8("RC(G) - RECIBO"),
        QString::fromUtf8("LC(H) - LETRA DE CÂMBIO"),
        QString::fromUtf8("ND(I) - NOTA DE DÉBIDO"),
        QString::fromUtf8("DSI(J) - DUPLICATA DE SERVIÇO POR INDICAÇÃO"),
        QString::fromUtf8("OS(K) - Outros"),
    });
    // This list has no code apart from the abbreviation itself. Abbreviations of two letters get
    // an extra blank, so "DM  -" and "REC -" put the dash in the same column.
    l.insert("documentos.D", {
        QString::fromUtf8("DM  - DUPLICATA MERCANTIL"),
        QString::fromUtf8("NP  - NOTA PROMISSORIA"),
        QString::fromUtf8("NS  - NOTA DE SEGURO"),
        QString::fromUtf8("CS  - COBRANÇA SERIADA"),
        QString::fromUtf8("REC - RECIBO"),
        QString::fromUtf8("LC  - LETRA DE CÂMBIO"),
        QString::fromUtf8("ND  - NOTA DE DÉBIDO"),
        QString::fromUtf8("DS  - DUPLICATA DE SERVIÇO"),
        QString::fromUtf8("OS  - Outros"),
    });
    // The first line is a heading, so codes start at the second one. The line that opens with a
    // tab continues the AD entry and is no code of its own. Entries depend on each other: a title
    // sent as 02 becomes AA when position 61 is 2, and AA is the one kind for which the bank
    // issues no slip.
    l.insert("documentos.E", {
        QString::fromUtf8("Conteúdo:"),
        QString::fromUtf8("    02 – Duplicata Mercantil – Banco emite bloqueto franqueado. Se a posição 61 for igual a 2, o Banco transformará a espécie do título para AA."),
        QString::fromUtf8("    04 – Duplicata Serviço – Banco emite bloqueto franqueado."),
        QString::fromUtf8("    07 – Letra de Câmbio – Banco emite bloqueto franqueado."),
        QString::fromUtf8("    12 – Nota Promissória – Banco emite bloqueto franqueado."),
        QString::fromUtf8("    AA – CCB – O Banco não emite o bloqueto."),
        QString::fromUtf8("    AB – Cobrança Direta – O Banco emite o bloqueto e o envia ao beneficiário sem franquia; com o código de carteira D (posição 58) o bloqueto é impresso em carnê."),
        QString::fromUtf8("    AC – Cobrança Escritural – o Banco emite bloqueto franqueado."),
        QString::fromUtf8("    AD – Título de terceiros (TT) – o Banco emite bloqueto franqueado."),
        QString::fromUtf8("\t   As posições 170-209 do segmento Q devem conter o CPF/CNPJ e o nome do sacador, e o segmento Y deve ser enviado."),
        QString::fromUtf8("Nota:"),
        QString::fromUtf8("    Apenas para a espécie AA não será emitido o bloqueto."),
    });
    // Thirteen codes come first. The last three lines are a single note broken to fit a narrow
    // box, so they have to be edited together: for discount operations only DM or DS is accepted,
    // and another kind is taken as DM.
    l.insert("documentos.F", {
        QString::fromUtf8("02 - DM DUPLICATA MERCANTIL."),
        QString::fromUtf8("04 - DS DUPLICATA DE SERVIÇO."),
        QString::fromUtf8("06 - DR DUPLICATA RURAL."),
        QString::fromUtf8("07 - LC LETRA DE CÂMBIO."),
        QString::fromUtf8("08 - NCC NOTA DE CRÉDITO COMERCIAL."),
        QString::fromUtf8("10 - NCI NOTA DE CRÉDITO INDUSTRIAL."),
        QString::fromUtf8("12 - NP NOTA PROMISSÓRIA"),
        QString::fromUtf8("13 - NPR  NOTA PROMISSÓRIA RURAL"),
        QString::fromUtf8("16 - NS NOTA DE SEGURO"),
        QString::fromUtf8("17 - RC RECIBO"),
        QString::fromUtf8("19 - ND NOTA DE DÉBITO"),
        QString::fromUtf8("20 - AP APÓLICE DE SEGURO"),
        QString::fromUtf8("99 - OUTROS"),
        QString::fromUtf8(""),
        QString::fromUtf8("Para Operações de Desconto são acatadas apenas espécie"),
        QString::fromUtf8("DM ou DS. Caso seja recebido alguma espécie diferente"),
        QString::fromUtf8("destes o sistema deverá assumir DM."),
    });
    // The codes of documentos.A written code first, without its 99. The order is not numeric: 30
    // follows 07 so that the two LC lines, which differ only by bank, stay side by side.
    l.insert("titulos.santander240", {
        QString::fromUtf8("02(DM) - DUPLICATA MERCANTIL"),
        QString::fromUtf8("04(DS) - DUPLICATA DE SERVICO"),
        QString::fromUtf8("07(LC) - LETRA DE CÂMBIO (SOMENTE PARA BANCO 353)"),
        QString::fromUtf8("30(LC) - LETRA DE CÂMBIO (SOMENTE PARA BANCO 008)"),
        QString::fromUtf8("12(NP) - NOTA PROMISSORIA"),
        QString::fromUtf8("13(NR) - NOTA PROMISSORIA RURAL"),
        QString::fromUtf8("17(RC) - RECIBO"),
        QString::fromUtf8("20(AP) – APOLICE DE SEGURO"),
        QString::fromUtf8("97(CH) – CHEQUE"),
        QString::fromUtf8("98(ND) - NOTA PROMISSORIA DIRETA"),
    });
    // The same bank's 400 layout numbers the kinds differently from titulos.santander240: 02 is
    // the promissory note here and the trade bill there, while 07 is the bill of exchange in both.
    // A code cannot be carried from one layout to the other.
    l.insert("titulos.santander400", {
        QString::fromUtf8("01 = DUPLICATA"),
        QString::fromUtf8("02 = NOTA PROMISSÓRIA"),
        QString::fromUtf8("03 = APÓLICE / NOTA DE SEGURO"),
        QString::fromUtf8("05 = RECIBO"),
        QString::fromUtf8("06 = DUPLICATA DE SERVIÇO"),
        QString::fromUtf8("07 = LETRA DE CAMBIO"),
    });
    // Codes 01, 02, 03 and 05 agree in sense with titulos.santander400, but the later ones part:
    // the bill of exchange is 10 here and 07 there, the service bill 12 here and 06 there.
    l.insert("titulos.bradesco400", {
        QString::fromUtf8("01-Duplicata"),
        QString::fromUtf8("02-Nota Promissória"),
        QString::fromUtf8("03-Nota de Seguro"),
        QString::fromUtf8("04-Cobrança Seriada"),
        QString::fromUtf8("05-Recibo"),
        QString::fromUtf8("10-Letras de Câmbio"),
        QString::fromUtf8("11-Nota de Débito"),
        QString::fromUtf8("12-Duplicata de Serviço"),
        QString::fromUtf8("99-Outros"),
    });
    // Each line gives the number with its letter in brackets. The letters skip F, so from the
    // sixth line on they run one ahead of the number: 5(E) is followed by 6(G). The last line
    // jumps again, to 11(O).
    l.insert("titulos.sicredi400", {
        QString::fromUtf8("1(A) - Duplicata Mercantil por Indicação;"),
        QString::fromUtf8("2(B) - Duplicata Rural;"),
        QString::fromUtf8("3(C) - Nota Promissória;"),
        QString::fromUtf8("4(D) - Nota Promissória Rural;"),
        QString::fromUtf8("5(E) - Nota de Seguros;"),
        QString::fromUtf8("6(G) – Recibo;"),
        QString::fromUtf8("7(H) - Letra de Câmbio;"),
        QString::fromUtf8("8(I) - Nota de Débito;"),
        QString::fromUtf8("9(J) - Duplicata de Serviço por Indicação;"),
        QString::fromUtf8("10(K) – Outros."),
        QString::fromUtf8("11(O) – Boleto Proposta"),
    });
    // One-digit codes are followed by two blanks and two-digit codes by one, so the names start in
    // the same column: "1  DUPLICATA" over "13 NOTA". Codes 10 to 12 and 14 are not listed.
    l.insert("titulos.itau400", {
        QString::fromUtf8("1  DUPLICATA MERCANTIL"),
        QString::fromUtf8("2  NOTA PROMISSÓRIA"),
        QString::fromUtf8("3  NOTA DE SEGURO"),
        QString::fromUtf8("4  MENSALIDADE ESCOLAR"),
        QString::fromUtf8("5  RECIBO"),
        QString::fromUtf8("6  CONTRATO"),
        QString::fromUtf8("7  COSSEGUROS"),
        QString::fromUtf8("8  DUPLICATA DE SERVIÇO"),
        QString::fromUtf8("9  LETRA DE CÂMBIO"),
        QString::fromUtf8("13 NOTA DE DÉBITOS"),
        QString::fromUtf8("15 DOCUMENTO DE DÍVIDA"),
        QString::fromUtf8("16 ENCARGOS CONDOMINIAIS"),
        QString::fromUtf8("17 CONTA DE PRESTAÇÃO DE SERVIÇOS"),
        QString::fromUtf8("99 DIVERSOS"),
    });
    // The first two codes match titulos.bradesco400, the next ones do not: 03 is the service bill
    // here and insurance there, and 05 is insurance here and a receipt there.
    l.insert("titulos.sicob400", {
        QString::fromUtf8("01 Duplicata Mercantil"),
        QString::fromUtf8("02 Nota Promissória"),
        QString::fromUtf8("03 Duplicata de Prestação de Serviços"),
        QString::fromUtf8("05 Nota de Seguro"),
        QString::fromUtf8("06 Letra de Câmbio"),
        QString::fromUtf8("09 Outros"),
    });
    // Holds no codes. Its single line sends the reader to the field "Espécie Doc." instead, so the
    // list is still not empty and a caller can tell it from an unknown name.
    l.insert("titulos.banrisul240", {
        QString::fromUtf8("Utilizar o campo \"Espécie Doc.\""),
    });
    // Of the three codes only 102 is without registration; 101 and 201 are both the fast
    // registered kind, simple and pledged.
    l.insert("carteira.santander", {
        QString::fromUtf8("101 - Cobrança Simples Rápida COM Registro"),
        QString::fromUtf8("102 - Cobrança simples - SEM Registro"),
        QString::fromUtf8("201 - Penhor Rápida com Registro"),
    });
    // Bare numbers in no numeric order. The names of these same five codes stand in
    // carteiras.bb400.comCadastro, so 31 is looked up there as "Cobrança Caucionada/Vinculada".
    l.insert("carteira.bb", {
        QString::fromUtf8("31"),
        QString::fromUtf8("11"),
        QString::fromUtf8("17"),
        QString::fromUtf8("12"),
        QString::fromUtf8("51"),
    });
    // The codes are letters. carteiraboleto.sicob400 repeats these three and adds DE, so a new
    // code here may concern both lists.
    l.insert("carteira.sicob", {
        QString::fromUtf8("SR - Cobrança Sem Registro"),
        QString::fromUtf8("CS - Cobrança Simples"),
        QString::fromUtf8("CR - Cobrança Rápida"),
    });
    // Shares SR with carteira.sicob, but the registered kind is RG here, where the other list
    // splits it into CS and CR.
    l.insert("carteira.sigcb", {
        QString::fromUtf8("SR - Cobrança Sem Registro"),
        QString::fromUtf8("RG - Cobrança Registrada"),
    });
    // There is no code 2. The same three lines stand under codcarteira.sicob240 as separate
    // literals, so an edit to one list leaves the other as it was.
    l.insert("codcarteira.sigcb240", {
        QString::fromUtf8("1 Cobrança Simples"),
        QString::fromUtf8("3 Cobrança Caucionada"),
        QString::fromUtf8("4 Cobrança Descontada"),
    });
    // The 400 layout uses two digits plus an abbreviation, where the 240 list has one digit:
    // simple collection is 11 here and 1 there, discounted is 41 here and 4 there.
    l.insert("codcarteira.sigcb400", {
        QString::fromUtf8("11 CS Cobrança Simples"),
        QString::fromUtf8("12 CR Cobrança Rápida"),
        QString::fromUtf8("14 SR Cobrança Sem Registro"),
        QString::fromUtf8("41 DE Cobrança Descontada"),
    });
    // Codes 3, 5 and 6 agree in sense with tipocobranca.santander. The two lists are still not the
    // same set: 2 stands only here and 4 only there.
    l.insert("codcarteira.santander400", {
        QString::fromUtf8("1 ELETRÔNICA COM REGISTRO"),
        QString::fromUtf8("2 ELETRÔNICA COM REGISTRO"),
        QString::fromUtf8("3 CAUCIONADA ELETRÔNICA"),
        QString::fromUtf8("5 RÁPIDA COM REGISTRO"),
        QString::fromUtf8("6 CAUCIONADA RAPIDA (BLOQUETE EMITIDO PELO CLIENTE)"),
    });
    // Text equal to codcarteira.sigcb240, held under its own key so that each bank's list can
    // change alone.
    l.insert("codcarteira.sicob240", {
        QString::fromUtf8("1 Cobrança Simples"),
        QString::fromUtf8("3 Cobrança Caucionada"),
        QString::fromUtf8("4 Cobrança Descontada"),
    });
    // The codes and names of codcarteira.sigcb400 without the abbreviations; the letters for the
    // same four names are in carteiraboleto.sicob400.
    l.insert("codcarteira.sicob400", {
        QString::fromUtf8("11 Cobrança Simples"),
        QString::fromUtf8("12 Cobrança Rápida"),
        QString::fromUtf8("14 Cobrança Sem Registro"),
        QString::fromUtf8("41 Cobrança Descontada"),
    });
    // Codes 1, 3 and 4 mean the same as in codcarteira.sicob240; this bank adds 2 for linked and 5
    // for Vendor collection.
    l.insert("codcarteira.bb240", {
        QString::fromUtf8("1 = Cobrança Simples"),
        QString::fromUtf8("2 = Cobrança Vinculada"),
        QString::fromUtf8("3 = Cobrança Caucionada"),
        QString::fromUtf8("4 = Cobrança Descontada"),
        QString::fromUtf8("5 = Cobrança Vendor"),
    });
    // Two digits again, but with meanings that clash with codcarteira.sicob400: 11 is discounted
    // here and simple there, and 41 is linked here and discounted there.
    l.insert("codcarteira.unicred240", {
        QString::fromUtf8("11 Cobrança Descontada"),
        QString::fromUtf8("21 Cobrança Com Registro"),
        QString::fromUtf8("31 Cobrança Caucionada"),
        QString::fromUtf8("41 Cobrança Vinculada"),
        QString::fromUtf8("51 Cobrança Sem Registro (especial)"),
    });
    // The stars tie entries to the notes at the end: two for H, three for P, R and S, four for D.
    // An entry and its mark have to move together, or a note would point at the wrong code. For S,
    // three stars lead to the note that the rate goes in positions 75-89 of segment R with three
    // decimals. The note for D requires title kind AB, which is described in documentos.E.
    l.insert("carteiras.banrisul240", {
        QString::fromUtf8("Conteúdo:"),
        QString::fromUtf8("    1 – Cobrança Simples (8050.76)"),
        QString::fromUtf8("    2 – Cobrança Vinculada (8250.34) Reservado"),
        QString::fromUtf8("    3 – Cobrança Caucionada (8150.55) Reservado"),
        QString::fromUtf8("    B – Cobrança Caucionada CGB Especial (8355.01) Reservado"),
        QString::fromUtf8("    D – Cobrança CSB (8258.67) ****"),
        QString::fromUtf8("    E – Cobrança Caucionada Câmbio (8156,24)"),
        QString::fromUtf8("    F – Cobrança Vendor (8152.17) Reservado"),
        QString::fromUtf8("    G – BBH (8155.43) Reservado"),
        QString::fromUtf8("    H – Cobrança Caucionada em Dólar (8157.05) Reservado **"),
        QString::fromUtf8("    I – Cobrança Caucionada Compror (8351.96) Reservado"),
        QString::fromUtf8("    J – Cobrança Caucionada NPR (8352.77) Reservado"),
        QString::fromUtf8("    K – Cobrança simples INCC-M (8153.06 – 8556.34)"),
        QString::fromUtf8("    N – Capital de Giro CGB ICM (6130.96)"),
        QString::fromUtf8("    P – CDCI Eletrônico – PF (6033.68) Reservado ***"),
        QString::fromUtf8("    R – Desconto de Duplicada (6030.15) ***"),
        QString::fromUtf8("    S – Vendor Eletrônico (6032.79) ***"),
        QString::fromUtf8("    T – Leasing (8151.36) Reservado"),
        QString::fromUtf8("    U – CSB e CCB sem registro (8058.07 e 8059.98)"),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("    ** A carteira H é sempre em dólar; as demais carteiras são em reais, qualquer que seja o código da moeda (campo 40.3P)."),
        QString::fromUtf8("    *** A taxa vai nas posições 75-89 do segmento R, com três decimais."),
        QString::fromUtf8("    **** Para a carteira D a espécie do título (posições 107-108) deve ser AB."),
    });
    // The letters mostly follow carteiras.banrisul240, but some kinds change code between the
    // layouts: linked collection is 2 there and C here, and CGB Especial is B there and 5 here.
    // Codes 4 to 8, M and X appear only in this list.
    l.insert("carteiras.banrisul400", {
        QString::fromUtf8("1 Cobrança Simples"),
        QString::fromUtf8("3 Cobrança Caucionada"),
        QString::fromUtf8("4 Cobrança em IGPM"),
        QString::fromUtf8("5 Cobrança Caucionada CGB Especial"),
        QString::fromUtf8("6 Cobrança Simples Seguradora"),
        QString::fromUtf8("7 Cobrança em UFIR"),
        QString::fromUtf8("8 Cobrança em IDTR"),
        QString::fromUtf8("C Cobrança Vinculada"),
        QString::fromUtf8("D Cobrança CSB"),
        QString::fromUtf8("E Cobrança Caucionada Câmbio"),
        QString::fromUtf8("F Cobrança Vendor"),
        QString::fromUtf8("H Cobrança Caucionada Dólar"),
        QString::fromUtf8("I Cobrança Caucionada Compror"),
        QString::fromUtf8("K Cobrança Simples INCC-M"),
        QString::fromUtf8("M Cobrança Partilhada"),
        QString::fromUtf8("N Capital de Giro CGB ICM"),
        QString::fromUtf8("R Desconto de Duplicata"),
        QString::fromUtf8("S Vendor Eletrônico – Valor Final"),
        QString::fromUtf8("X Vendor BDL – Valor Inicial"),
    });
    // Only three lines carry a code: 1, 3 and 9. The lines indented by four blanks explain the
    // code above them, so the warning that a title may end up registered under another code
    // belongs to 3 and, further down, to 9. An insertion between a code and its indented lines
    // would move the explanation to the new code.
    l.insert("carteiras.hsbc", {
        QString::fromUtf8("1 - Cobrança Simples"),
        QString::fromUtf8("3 - Garantias de Operações"),
        QString::fromUtf8("    Um título enviado para a carteira 03 pode ser recusado nessa carteira"),
        QString::fromUtf8("    e ser registrado na carteira \"00 – Cobrança Simples\"."),
        QString::fromUtf8("    O arquivo retorno informa a carteira em que o título"),
        QString::fromUtf8("    foi registrado."),
        QString::fromUtf8("    Verifique o retorno antes de contar com a garantia"),
        QString::fromUtf8("    da operação."),
        QString::fromUtf8("9 – Desconto."),
        QString::fromUtf8("    Da mesma forma, um título enviado para a carteira 9"),
        QString::fromUtf8("    pode ser registrado em outra carteira,"),
        QString::fromUtf8("    conforme o campo 22.0 do header do arquivo."),
        QString::fromUtf8("    O arquivo retorno informa a carteira em que o título"),
        QString::fromUtf8("    foi registrado."),
    });
    // The first line is a heading, so the codes begin at the second. This list gives the names for
    // the bare numbers of carteira.bb.
    l.insert("carteiras.bb400.comCadastro", {
        QString::fromUtf8("CARTEIRA DE COBRANÇA"),
        QString::fromUtf8("11 - Cobrança Simples/Descontada/BBVendor"),
        QString::fromUtf8("12 - Cobrança em Unidade Variável"),
        QString::fromUtf8("17 - Cobrança Simples/Descontada"),
        QString::fromUtf8("31 - Cobrança Caucionada/Vinculada"),
        QString::fromUtf8("51 – Cobrança Descontada"),
    });
    // The counterpart of the list above for unregistered collection. The two share the heading but
    // no code: 16 and 18 appear only here.
    l.insert("carteiras.bb400.semCadastro", {
        QString::fromUtf8("CARTEIRA DE COBRANÇA"),
        QString::fromUtf8("16 - Usada para cobrança sem registro"),
        QString::fromUtf8("18 – Usada para cobrança sem registro"),
    });
    // Sorted by name, not by number, so 148 comes first and 109 eighth. Where the name carries an
    // IOF rate there are three codes, for 0,38%, 2,38% and 7,38%: 148, 149 and 153 for the direct
    // kind, 167, 202 and 203 for the unregistered one without issue. The steps between them are
    // uneven, so a code cannot be worked out from the rate and has to be looked up line by line.
    l.insert("carteiras.itau", {
        QString::fromUtf8("148 - DIRETA COM IOF 0,38%"),
        QString::fromUtf8("149 - DIRETA COM IOF 2,38%"),
        QString::fromUtf8("153 - DIRETA COM IOF 7,38%"),
        QString::fromUtf8("108 - DIRETA ELETRÔNICA EMISSÃO INTEGRAL – CARNÊ"),
        QString::fromUtf8("180 - DIRETA ELETRÔNICA EMISSÃO INTEGRAL – SIMPLES"),
        QString::fromUtf8("121 - DIRETA ELETRÔNICA EMISSÃO PARCIAL – SIMPLES"),
        QString::fromUtf8("150 - DIRETA ELETRÔNICA SEM EMISSÃO – DÓLAR"),
        QString::fromUtf8("109 - DIRETA ELETRÔNICA SEM EMISSÃO – SIMPLES"),
        QString::fromUtf8("191 - DUPLICATAS - TRANSFERÊNCIA DE DESCONTO"),
        QString::fromUtf8("116 - ESCRITURAL CARNE COM IOF 0,38%"),
        QString::fromUtf8("117 - ESCRITURAL CARNE COM IOF 2,38%"),
        QString::fromUtf8("119 - ESCRITURAL CARNE COM IOF 7,38%"),
        QString::fromUtf8("134 - ESCRITURAL COM IOF 0,38%"),
        QString::fromUtf8("135 - ESCRITURAL COM IOF 2,38%"),
        QString::fromUtf8("136 - ESCRITURAL COM IOF 7,38%"),
        QString::fromUtf8("104 - ESCRITURAL ELETRÔNICA – CARNÊ"),
        QString::fromUtf8("188 - ESCRITURAL ELETRÔNICA - COBRANÇA INTELIGENTE (B2B)"),
        QString::fromUtf8("147 - ESCRITURAL ELETRÔNICA – DÓLAR"),
        QString::fromUtf8("112 - ESCRITURAL ELETRÔNICA – SIMPLES"),
        QString::fromUtf8("115 - ESCRITURAL ELETRÔNICA – SIMPLES – FAIXA NOSSO NÚMERO LIVRE"),
        QString::fromUtf8("177 - SEM REGISTRO EMISSÃO PARCIAL COM PROTESTO ELETRÔNICO"),
        QString::fromUtf8("172 - SEM REGISTRO COM EMISSÃO INTEGRAL"),
        QString::fromUtf8("107 - SEM REGISTRO COM EMISSÃO INTEGRAL – 15 POSIÇÕES - CARNÊ"),
        QString::fromUtf8("204 - SEM REGISTRO COM EMISSAO COM IOF 0,38%"),
        QString::fromUtf8("205 - SEM REGISTRO COM EMISSAO COM IOF 2,38%"),
        QString::fromUtf8("206 - SEM REGISTRO COM EMISSAO COM IOF 7,38%"),
        QString::fromUtf8("173 - SEM REGISTRO COM EMISSÃO E ENTREGA"),
        QString::fromUtf8("196 - SEM REGISTRO COM EMISSÃO E ENTREGA – 15 POSIÇÕES"),
        QString::fromUtf8("103 - SEM REGISTRO COM EMISSÃO E ENTREGA – CARNÊ"),
        QString::fromUtf8("102 - SEM REGISTRO COM EMISSÃO INTEGRAL – CARNÊ"),
        QString::fromUtf8("174 - SEM REGISTRO EMISSÃO PARCIAL COM PROTESTO BORDERÔ"),
        QString::fromUtf8("198 - SEM REGISTRO SEM EMISSÃO 15 DÍGITOS"),
        QString::fromUtf8("167 - SEM REGISTRO SEM EMISSAO COM IOF 0,38%"),
        QString::fromUtf8("202 - SEM REGISTRO SEM EMISSAO COM IOF 2,38%"),
        QString::fromUtf8("203 - SEM REGISTRO SEM EMISSAO COM IOF 7,38%"),
        QString::fromUtf8("175 - SEM REGISTRO SEM EMISSÃO COM PROTESTO ELETRÔNICO"),
    });
    // Not simply a part of carteiras.itau: seven of the eight lines stand there with the same
    // text, but 138, the coloured message, is listed only here. A renamed code among the seven has
    // to be changed in both lists.
    l.insert("carteiras.itauMsg", {
        QString::fromUtf8("108 - DIRETA ELETRÔNICA EMISSÃO INTEGRAL – CARNÊ"),
        QString::fromUtf8("104 - ESCRITURAL ELETRÔNICA – CARNÊ"),
        QString::fromUtf8("138 - ESCRITURAL ELETRÔNICA – MENSAGEM COLORIDA"),
        QString::fromUtf8("112 - ESCRITURAL ELETRÔNICA – SIMPLES"),
        QString::fromUtf8("173 - SEM REGISTRO COM EMISSÃO E ENTREGA"),
        QString::fromUtf8("196 - SEM REGISTRO COM EMISSÃO E ENTREGA – 15 POSIÇÕES"),
        QString::fromUtf8("103 - SEM REGISTRO COM EMISSÃO E ENTREGA – CARNÊ"),
        QString::fromUtf8("147 - ESCRITURAL ELETRÔNICA – DÓLAR"),
    });
    // The names match codcarteira.sicob400 one for one, which pairs the letters with the numbers:
    // CS with 11, CR with 12, SR with 14 and DE with 41.
    l.insert("carteiraboleto.sicob400", {
        QString::fromUtf8("CS Cobrança Simples"),
        QString::fromUtf8("CR Cobrança Rápida"),
        QString::fromUtf8("SR Cobrança Sem Registro"),
        QString::fromUtf8("DE Cobrança Descontada"),
    });
    // The accepted values only, one letter per line and no names.
    l.insert("variacao.itau400", {
        QString::fromUtf8("D"),
        QString::fromUtf8("E"),
        QString::fromUtf8("S"),
    });
    // The brackets carry the distinction, since names repeat: simple collection is 1 or 5 and
    // pledged is 3 or 6, where 5 and 6 are the fast registered forms. Discounted collection has
    // the single code 4, and 2 is not listed.
    l.insert("tipocobranca.santander", {
        QString::fromUtf8("1 - Cobrança Simples (Sem Registro e Eletrônica com Registro)"),
        QString::fromUtf8("3 - Cobrança Caucionada (Eletrônica com Registro e Convencional com Registro)"),
        QString::fromUtf8("4 - Cobrança Descontada (Eletrônica com Registro)"),
        QString::fromUtf8("5 - Cobrança Simples (Rápida com Registro)"),
        QString::fromUtf8("6 - Cobrança Caucionada (Rápida com Registro)"),
    });
    // Codes 03 and 04 stand the other way round from codcarteira.sigcb240: discount is 03 here and
    // 4 there, pledge is 04 here and 3 there. A code copied from one field to the other would name
    // the opposite kind. The blank at the end of the first line is part of the text.
    l.insert("tipocobranca.sigcb", {
        QString::fromUtf8("01 - Cobrança "),
        QString::fromUtf8("02 - Cobrança Sem Registro / Serviços"),
        QString::fromUtf8("03 - Desconto de Título"),
        QString::fromUtf8("04 - Caução de Títulos"),
    });
    // The two values are 1 and 3, not 1 and 2, so unregistered collection cannot be taken as the
    // next number after registered.
    l.insert("tipocobranca.sicredi", {
        QString::fromUtf8("1 - COM Registro"),
        QString::fromUtf8("3 - SEM Registro"),
    });
    // The answer depends on the carteira, so the list is split under two headings. For 11 or 17
    // the reader picks 1, 2 or 3, or leaves the field blank, and blank is a real choice there: it
    // asks for the simple kind. For 12, 31 and 51 nothing needs to be filled in. Together the
    // headings cover the five codes of carteira.bb.
    l.insert("tipocobranca.bb400", {
        QString::fromUtf8("CARTEIRAS 11 ou 17:"),
        QString::fromUtf8("   1: 04DSC - Solicitação de registro na Modalidade Descontada"),
        QString::fromUtf8("   2: 08VDR - Solicitação de registro na Modalidade BBVendor"),
        QString::fromUtf8("   3: 02VIN - solicitação de registro na Modalidade Vinculada"),
        QString::fromUtf8("   Em Branco: Registro na Modalidade Simples"),
        QString::fromUtf8(""),
        QString::fromUtf8("CARTEIRAS 12, 31, 51:"),
        QString::fromUtf8("   Não é necessário o preenchimento"),
    });
    // The code for the real depends on the list: 00 here, 09 in moeda.real09, 1 in moeda.sicob400
    // and 9 in moeda.sicoob. None of them can stand in for another.
    l.insert("moeda.santander", {
        QString::fromUtf8("00 - REAL"),
    });
    // The key names the value and not a bank, unlike the other currency lists.
    l.insert("moeda.real09", {
        QString::fromUtf8("09 - REAL"),
    });
    // One digit, against the two digits of moeda.santander and moeda.real09.
    l.insert("moeda.sicob400", {
        QString::fromUtf8("1 - REAL"),
    });
    // The one currency list with a choice: 2 for the commercial dollar at the selling rate and 9
    // for the real, both as single digits.
    l.insert("moeda.sicoob", {
        QString::fromUtf8("2 - Dólar Americano Comercial (Venda)"),
        QString::fromUtf8("9 - Real"),
    });
    // Each line is a whole paragraph, with the name set off by a colon. The four codes describe
    // the same arrangements as the letter kinds in documentos.E: 4 goes with AB, 6 with AC, 8 with
    // AA and 9 with AD. Code 9 asks for more than the others, as the sender's CPF/CNPJ and name go
    // in positions 073-104 and the file needs a type 1 record for the sender.
    l.insert("tipodocumento.banrisul400", {
        QString::fromUtf8("4 Cobrança Direta:O Banco imprime o bloqueto e o envia à agência do Beneficiário; a empresa faz a entrega. Para o tipo de carteira D (posição 108) o bloqueto sai em carnê."),
        QString::fromUtf8("6 Cobrança Escritural:O Banco emite o bloqueto e envia ao Pagador pelo Correio."),
        QString::fromUtf8("8 Cobrança Credenciada Banrisul – CCB:O Beneficiário imprime e envia o bloqueto; o Banco pode fornecer formulários pré-impressos."),
        QString::fromUtf8("9 Títulos de Terceiros:O Banco emite e envia o bloqueto pelo Correio; as posições 073-104 devem conter o CPF/CNPJ e o nome do sacador e o arquivo deve ter o registro tipo 1 do sacador."),
    });
    // Shares its key prefix with tipodocumento.banrisul400 but no value: 1 and 2 here, 4, 6, 8 and
    // 9 there.
    l.insert("tipodocumento.bb240", {
        QString::fromUtf8("1 Tradicional"),
        QString::fromUtf8("2 Escritural"),
    });
    // There is no code 3. Codes 4 and 5 concern a second issue of the slip, so they do not replace
    // the choice between bank and client that 1 and 2 make.
    l.insert("bloqueto.sigcb240", {
        QString::fromUtf8("1 Banco Emite"),
        QString::fromUtf8("2 Cliente Emite ou para Bloqueto Pré-Impresso Registrado (entrega do bloqueto pelo Cedente)"),
        QString::fromUtf8("4 Banco Reemite"),
        QString::fromUtf8("5 Banco Não Reemite"),
    });
    // The first two lines explain the field, and the codes follow indented and in quotes. Unlike
    // the 240 list of the same bank it stops at 2, with no code for issuing again.
    l.insert("bloqueto.sigcb400", {
        QString::fromUtf8("Identificação da Emissão do Bloqueto "),
        QString::fromUtf8("Código adotado pela FEBRABAN para identificar o responsável e a forma de emissão do bloqueto. "),
        QString::fromUtf8("   '1' = Banco Emite"),
        QString::fromUtf8("   '2' = Cliente Emite"),
    });
    // Codes 1, 2, 4 and 5 agree with bloqueto.sigcb240. This bank adds 3, where the bank prints in
    // advance and the client completes the slip, and the two forms 7 and 8; 6 is not listed.
    l.insert("bloqueto.bb240", {
        QString::fromUtf8("1 Banco Emite"),
        QString::fromUtf8("2 Cliente Emite"),
        QString::fromUtf8("3 Banco Pré-emite e Cliente Complementa"),
        QString::fromUtf8("4 Banco Reemite"),
        QString::fromUtf8("5 Banco Não Reemite"),
        QString::fromUtf8("7 Banco Emitente - Aberta"),
        QString::fromUtf8("8 Banco Emitente - Auto-envelopável"),
    });
    // Same sense for 1 and 2 as in the other slip lists, in this bank's wording.
    l.insert("bloqueto.banrisul240", {
        QString::fromUtf8("1 – Banco emite o bloqueto"),
        QString::fromUtf8("2 – Cliente emite o bloqueto"),
    });
    // The first two lines of bloqueto.bb240, as this list has no further codes.
    l.insert("bloqueto.sicob240", {
        QString::fromUtf8("1 Banco Emite"),
        QString::fromUtf8("2 Cliente Emite"),
    });
    // The key differs from bloqueto.sicob240 by one letter. They are two banks with a list each,
    // so a mistyped key finds the other bank's valid list and nothing reports it.
    l.insert("bloqueto.sicoob240", {
        QString::fromUtf8("1 – Sicoob Emiti"),
        QString::fromUtf8("2 – Beneficiário Emiti"),
    });
    // Zero is a real choice here, delivery by the assignor, and does not mean that the field is
    // unset. The codes name both the receiver and the channel: 1 is post to the payer, while 2 is
    // delivery to the assignor through a branch.
    l.insert("distribuicao.sigcb240", {
        QString::fromUtf8("0 Postagem pelo Cedente"),
        QString::fromUtf8("1 Sacado via Correios"),
        QString::fromUtf8("2 Cedente via Agência CAIXA"),
        QString::fromUtf8("3 Sacado via e-mail"),
        QString::fromUtf8("4 Sacado via SMS"),
    });
    // Three lines of explanation come before the codes. Codes 0 to 3 have the sense of
    // distribuicao.sigcb240, with "Beneficiário" and "Pagador" where that list says "Cedente" and
    // "Sacado"; the SMS code 4 exists only in the 240 list.
    l.insert("distribuicao.sigcb400", {
        QString::fromUtf8("Identificação da Entrega / Distribuição do Bloqueto"),
        QString::fromUtf8("Código adotado pela FEBRABAN para identificar o responsável pela distribuição do bloqueto."),
        QString::fromUtf8("ID Entrega do Bloqueto:"),
        QString::fromUtf8("   '0' =  Postagem pelo Beneficiário"),
        QString::fromUtf8("   '1' =  Pagador via Correio"),
        QString::fromUtf8("   '2' =  Beneficiário via Agência CAIXA"),
        QString::fromUtf8("   '3' =  Pagador via e-mail"),
    });
    // Says only who delivers, bank or client, so 1 here is not the 1 of distribuicao.sigcb240,
    // which fixes the channel as well.
    l.insert("distribuicao.sicob240", {
        QString::fromUtf8("1 Banco Distribui"),
        QString::fromUtf8("2 Cliente Distribui"),
    });
    // Starts with the two lines of distribuicao.sicob240 and adds 3 for e-mail and 4 for SMS, the
    // same numbers that distribuicao.sigcb240 gives to those channels.
    l.insert("distribuicao.bb240", {
        QString::fromUtf8("1 Banco Distribui"),
        QString::fromUtf8("2 Cliente Distribui"),
        QString::fromUtf8("3 Banco envia e-mail"),
        QString::fromUtf8("4 Banco envia SMS"),
    });
    // Despite the prefix, the two codes tell who issues the slip: with 1 the bank issues it and
    // processes the record, with 2 the client issues it and the bank only processes the record.
    l.insert("distribuicao.bradesco400", {
        QString::fromUtf8("1 = Banco emite e Processa o registro"),
        QString::fromUtf8("2 = Cliente emite e o Banco somente processa o registro"),
    });
    // Only the value 1 has a meaning of its own, delivery through the assignor's branch. The
    // second line covers whatever else is entered, which goes by post.
    l.insert("distribuicao.itau400msg", {
        QString::fromUtf8("1 - Ser impresso, encaminhado para agência cedente e providenciar a entrega ao cliente cedente"),
        QString::fromUtf8("Diferente de 1 - enviado pelos correios"),
    });
    // Same numbers and sense as distribuicao.sicob240, with the bank's own name in the text.
    l.insert("distribuicao.sicoob240", {
        QString::fromUtf8("1 – Sicoob Distribui"),
        QString::fromUtf8("2 – Beneficiário Distribui"),
    });
    // Each code fixes what positions 121-126 contain, so the code and those six positions have to
    // be read as a pair: a date as DDMMAA for 1, zeros for 2, "999999" for 3. Code 4 allows a date
    // or zeros, depending on the number of instalments and the days in the due-date table.
    l.insert("vencimento.hsbc400", {
        QString::fromUtf8("1 - Vencimento Normal: as posições 121-126 trazem a data de vencimento no formato DDMMAA."),
        QString::fromUtf8("2 - À Vista: as posições 121-126 trazem zeros."),
        QString::fromUtf8("3 - Contra Apresentação: as posições 121-126 trazem \"999999\"."),
        QString::fromUtf8("4 - Automático: as posições 121-126 trazem a data de vencimento ou zeros, conforme o número de parcelas e os dias da tabela de vencimentos."),
    });
    // Code 3 means using the assignor's profile here, while in protesto.sigcb, protesto.sicob240
    // and protesto.bb240 it means no protest; the value for no protest in this list is 0. Codes 1
    // and 2 separate calendar days from working days.
    l.insert("protesto.santander240", {
        QString::fromUtf8("0 NAO PROTESTAR"),
        QString::fromUtf8("1 PROTESTAR DIAS CORRIDOS"),
        QString::fromUtf8("2 PROTESTAR DIAS UTEIS"),
        QString::fromUtf8("3 UTILIZAR PERFIL CEDENTE"),
        QString::fromUtf8("9 CANCELAMENTO DE PROTESTO AUTOMATICO"),
    });
    // Wider than protest: 02 and 03 write the title off after 15 or 30 days, and 08 waives
    // interest. The zero also changes sense against protesto.santander240, since 00 means no
    // instruction at all and 07 is the one that forbids protest. Code 06 is incomplete by itself,
    // as it refers to positions 392/393.
    l.insert("protesto.santander400", {
        QString::fromUtf8("00 NÃO HÁ INSTRUÇÕES"),
        QString::fromUtf8("02 BAIXAR APÓS QUINZE DIAS DO VENCIMENTO"),
        QString::fromUtf8("03 BAIXAR APÓS 30 DIAS DO VENCIMENTO"),
        QString::fromUtf8("04 NÃO BAIXAR"),
        QString::fromUtf8("06 PROTESTAR (VIDE POSIÇÃO 392/393)"),
        QString::fromUtf8("07 NÃO PROTESTAR"),
        QString::fromUtf8("08 NÃO COBRAR JUROS DE MORA"),
    });
    // Here 3 is the value for no protest and 9 cancels an automatic one. There is no 2, so this
    // list does not offer the choice between calendar and working days.
    l.insert("protesto.sigcb", {
        QString::fromUtf8("1 PROTESTAR"),
        QString::fromUtf8("3 NÃO PROTESTAR"),
        QString::fromUtf8("9 CANCELAMENTO DE PROTESTO AUTOMATICO"),
    });
    // The first two choices of protesto.sigcb, without its cancelling code 9.
    l.insert("protesto.sicob240", {
        QString::fromUtf8("1 Protestar"),
        QString::fromUtf8("3 Não Protestar"),
    });
    // NN stands for a number of days that goes with the code, so the code is not enough by itself.
    // The choice is between protest and return of the title; the list has no value for doing
    // neither.
    l.insert("protesto.sicob400", {
        QString::fromUtf8("01 Protestar com NN dias (NN) Prazo"),
        QString::fromUtf8("02 Devolver após NN dias"),
    });
    // The first of three parts that go on in instrucoes.itau2 and instrucoes.itau3; this one runs
    // from 02 to 29. Number and delay are not in step for returns: 02 is 5 days, 03 is 30 and 06
    // is 10. From 19 to 29 each code adds five days, so 19 is 5 days and 24 is 30. The line for 09
    // must stay seventh, because the variant built at the end of this function replaces it by
    // position.
    l.insert("instrucoes.itau1", {
        QString::fromUtf8("02 DEVOLVER APÓS 05 DIAS DO VENCIMENTO"),
        QString::fromUtf8("03 DEVOLVER APÓS 30 DIAS DO VENCIMENTO"),
        QString::fromUtf8("05 RECEBER CONFORME INSTRUÇÕES NO PRÓPRIO TÍTULO"),
        QString::fromUtf8("06 DEVOLVER APÓS 10 DIAS DO VENCIMENTO"),
        QString::fromUtf8("07 DEVOLVER APÓS 15 DIAS DO VENCIMENTO"),
        QString::fromUtf8("08 DEVOLVER APÓS 20 DIAS DO VENCIMENTO"),
        QString::fromUtf8("09 PROTESTAR(emite aviso ao sacado após XX dias do vencimento, e envia ao cartório após 5 dias úteis)"),
        QString::fromUtf8("10 NÃO PROTESTAR (inibe protesto, quando houver instrução permanente na conta corrente)"),
        QString::fromUtf8("11 DEVOLVER APÓS 25 DIAS DO VENCIMENTO"),
        QString::fromUtf8("12 DEVOLVER APÓS 35 DIAS DO VENCIMENTO"),
        QString::fromUtf8("13 DEVOLVER APÓS 40 DIAS DO VENCIMENTO"),
        QString::fromUtf8("14 DEVOLVER APÓS 45 DIAS DO VENCIMENTO"),
        QString::fromUtf8("15 DEVOLVER APÓS 50 DIAS DO VENCIMENTO"),
        QString::fromUtf8("16 DEVOLVER APÓS 55 DIAS DO VENCIMENTO"),
        QString::fromUtf8("17 DEVOLVER APÓS 60 DIAS DO VENCIMENTO"),
        QString::fromUtf8("18 DEVOLVER APÓS 90 DIAS DO VENCIMENTO"),
        QString::fromUtf8("19 NÃO RECEBER APÓS 05 DIAS DO VENCIMENTO"),
        QString::fromUtf8("20 NÃO RECEBER APÓS 10 DIAS DO VENCIMENTO"),
        QString::fromUtf8("21 NÃO RECEBER APÓS 15 DIAS DO VENCIMENTO"),
        QString::fromUtf8("22 NÃO RECEBER APÓS 20 DIAS DO VENCIMENTO"),
        QString::fromUtf8("23 NÃO RECEBER APÓS 25 DIAS DO VENCIMENTO"),
        QString::fromUtf8("24 NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO"),
        QString::fromUtf8("25 NÃO RECEBER APÓS 35 DIAS DO VENCIMENTO"),
        QString::fromUtf8("26 NÃO RECEBER APÓS 40 DIAS DO VENCIMENTO"),
        QString::fromUtf8("27 NÃO RECEBER APÓS 45 DIAS DO VENCIMENTO"),
        QString::fromUtf8("28 NÃO RECEBER APÓS 50 DIAS DO VENCIMENTO"),
        QString::fromUtf8("29 NÃO RECEBER APÓS 55 DIAS DO VENCIMENTO"),
    });
    // Goes on from 29 with codes 30 to 62, with gaps such as 36 and 41. Codes 31 and 32 extend the
    // series of the first part, no payment accepted after 60 and 90 days, and 39 sets that limit
    // at the due date itself. In 34 and 35, XX is a number of days that goes with the code:
    // calendar days for 34, working days for 35.
    l.insert("instrucoes.itau2", {
        QString::fromUtf8("30 IMPORTÂNCIA DE DESCONTO POR DIA"),
        QString::fromUtf8("31 NÃO RECEBER APÓS 60 DIAS DO VENCIMENTO"),
        QString::fromUtf8("32 NÃO RECEBER APÓS 90 DIAS DO VENCIMENTO"),
        QString::fromUtf8("33 CONCEDER ABATIMENTO REF. À PIS-PASEP/COFIN/CSSL, MESMO APÓS VENCIMENTO"),
        QString::fromUtf8("34 PROTESTAR APÓS XX DIAS CORRIDOS DO VENCIMENTO"),
        QString::fromUtf8("35 PROTESTAR APÓS XX DIAS ÚTEIS DO VENCIMENTO"),
        QString::fromUtf8("37 RECEBER ATÉ O ÚLTIMO DIA DO MÊS DE VENCIMENTO"),
        QString::fromUtf8("38 CONCEDER DESCONTO MESMO APÓS VENCIMENTO"),
        QString::fromUtf8("39 NÃO RECEBER APÓS O VENCIMENTO"),
        QString::fromUtf8("40 CONCEDER DESCONTO CONFORME NOTA DE CRÉDITO"),
        QString::fromUtf8("42 PROTESTO PARA FINS FALIMENTARES"),
        QString::fromUtf8("43 SUJEITO A PROTESTO SE NÃO FOR PAGO NO VENCIMENTO"),
        QString::fromUtf8("44 IMPORTÂNCIA POR DIA DE ATRASO A PARTIR DE DDMMAA"),
        QString::fromUtf8("45 TEM DIA DA GRAÇA"),
        QString::fromUtf8("46 USO DO BANCO"),
        QString::fromUtf8("47 DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"),
        QString::fromUtf8("51 RECEBER SOMENTE COM A PARCELA ANTERIOR QUITADA"),
        QString::fromUtf8("52 EFETUAR O PAGAMENTO SOMENTE ATRAVÉS DESTE BOLETO E NA REDE BANCÁRIA"),
        QString::fromUtf8("53 USO DO BANCO"),
        QString::fromUtf8("54 APÓS VENCIMENTO PAGÁVEL SOMENTE NA EMPRESA"),
        QString::fromUtf8("56 USO DO BANCO"),
        QString::fromUtf8("57 SOMAR VALOR DO TÍTULO AO VALOR DO CAMPO MORA/MULTA CASO EXISTA"),
        QString::fromUtf8("58 DEVOLVER APÓS 365 DIAS DE VENCIDO"),
        QString::fromUtf8("59 COBRANÇA NEGOCIADA. PAGÁVEL SOMENTE POR ESTE BOLETO NA REDE BANCÁRIA"),
        QString::fromUtf8("61 TÍTULO ENTREGUE EM PENHOR EM FAVOR DO BENEFICIÁRIO ACIMA"),
        QString::fromUtf8("62 TÍTULO TRANSFERIDO A FAVOR DO BENEFICIÁRIO"),
    });
    // Some lines cover a range, "70 A 75" and "95 A 97", so this list has fewer lines than codes
    // and its lines cannot be mapped to codes by counting. Codes 91 and 92 take the number of days
    // as XX, where the first part has a separate code for each fixed delay.
    l.insert("instrucoes.itau3", {
        QString::fromUtf8("70 A 75 USO DO BANCO"),
        QString::fromUtf8("78 VALOR DA IDA ENGLOBA MULTA DE 10% PRO RATA"),
        QString::fromUtf8("79 COBRAR JUROS APÓS 15 DIAS DA EMISSÃO (para títulos com vencimento à vista)"),
        QString::fromUtf8("80 PAGAMENTO EM CHEQUE: SOMENTE RECEBER COM CHEQUE DE EMISSÃO DO PAGADOR"),
        QString::fromUtf8("83 OPERAÇÃO REF A VENDOR"),
        QString::fromUtf8("84 APÓS VENCIMENTO CONSULTAR A AGÊNCIA BENEFICIÁRIO"),
        QString::fromUtf8("86 ANTES DO VENCIMENTO OU APÓS 15 DIAS, PAGÁVEL SOMENTE EM NOSSA SEDE"),
        QString::fromUtf8("87 USO DO BANCO"),
        QString::fromUtf8("88 NÃO RECEBER ANTES DO VENCIMENTO"),
        QString::fromUtf8("89 USO DO BANCO"),
        QString::fromUtf8("90 NO VENCIMENTO PAGÁVEL EM QUALQUER AGÊNCIA BANCÁRIA"),
        QString::fromUtf8("91 NÃO RECEBER APÓS XX DIAS DO VENCIMENTO"),
        QString::fromUtf8("92 DEVOLVER APÓS XX DIAS DO VENCIMENTO"),
        QString::fromUtf8("93 MENSAGENS NOS BOLETOS COM 30 POSIÇÕES"),
        QString::fromUtf8("94 MENSAGENS NOS BOLETOS COM 40 POSIÇÕES"),
        QString::fromUtf8("95 A 97 USO DO BANCO"),
        QString::fromUtf8("98 DUPLICATA / FATURA Nº"),
    });
    // Of the three codes, 2 is reserved, which leaves 1 and 3, the same two that the note allows
    // for carteira F. For R and S the field stays blank, so a blank is a valid entry there. These
    // letters are the codes of carteiras.banrisul240.
    l.insert("protesto.banrisul240", {
        QString::fromUtf8("Conteúdo:"),
        QString::fromUtf8("    1 – Protestar dias corridos"),
        QString::fromUtf8("    2 – Reservado"),
        QString::fromUtf8("    3 – Não protestar"),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("    - Para carteira F, códigos 1 ou 3."),
        QString::fromUtf8("    - Para as carteiras R e S deixar o campo em branco."),
    });
    // Not just protest: 15 returns the title and 18 and 20 charge a fine. NN has different limits
    // by code. For 09 it is at least 03, while 15 also accepts 00, which prints on the slip that
    // it is not to be paid after the due date. For these two codes the number goes in positions
    // 370-371.
    l.insert("protesto.banrisul400", {
        QString::fromUtf8("09 Protestar caso impago NN dias após o vencimento. NN deve ser 03 ou mais, informado nas posições 370-371."),
        QString::fromUtf8("15 Devolver se impago após NN dias do vencimento. NN nas posições 370-371; com 00 o bloqueto informa que não deve ser recebido após o vencimento."),
        QString::fromUtf8("18 Após NN dias do vencimento, cobrar xx,x% de multa."),
        QString::fromUtf8("20 Após NN dias do vencimento, cobrar xx,x% de multa ao mês ou fração."),
        QString::fromUtf8("23 Não protestar."),
    });
    // The order of the day kinds turns round inside the list: 1 is calendar and 2 working days,
    // but for bankruptcy protest 4 is working and 5 calendar days. Code 9 is valid only with
    // remittance movement 31, so it depends on what the movement field holds.
    l.insert("protesto.bb240", {
        QString::fromUtf8("1 Protestar Dias Corridos"),
        QString::fromUtf8("2 Protestar Dias Úteis"),
        QString::fromUtf8("3 Não Protestar"),
        QString::fromUtf8("4 Protestar Fim Falimentar - Dias Úteis"),
        QString::fromUtf8("5 Protestar Fim Falimentar - Dias Corridos"),
        QString::fromUtf8("8 Negativação sem Protesto"),
        QString::fromUtf8("9 Cancelamento Protesto Automático (somente válido p/ CódigoMovimento Remessa 31 - Descrição C004)"),
    });
    // For most protest codes the number is the delay itself: 03 to 05 count working days, 10 to 45
    // count calendar days. Code 06 is the exception, as it does not mean six days but a variable
    // delay given in positions 392 to 393, from 6 to 29, or 35 or 40. Thus 12 calendar days, which
    // has no code of its own, is 06 with 12 in those positions. Codes 01 and 22 concern interest
    // and discount.
    l.insert("protesto.bb400", {
        QString::fromUtf8("00 - Ausência de instruções"),
        QString::fromUtf8("01 - Cobrar juros (Dispensável se informado o valor a ser cobrado por dia de atraso)."),
        QString::fromUtf8("03 - Protestar no 3º dia útil após vencido"),
        QString::fromUtf8("04 - Protestar no 4º dia útil após vencido"),
        QString::fromUtf8("05 - Protestar no 5º dia útil após vencido"),
        QString::fromUtf8("10 - Protestar no 10º dia corrido após vencido"),
        QString::fromUtf8("15 - Protestar no 15º dia corrido após vencido"),
        QString::fromUtf8("20 - Protestar no 20º dia corrido após vencido"),
        QString::fromUtf8("25 - Protestar no 25º dia corrido após vencido"),
        QString::fromUtf8("30 - Protestar no 30º dia corrido após vencido"),
        QString::fromUtf8("45 - Protestar no 45º dia corrido após vencido"),
        QString::fromUtf8("06 - Indica Protesto em dias corridos, com prazo de 6 a 29, 35 ou 40 dias Corridos. O prazo deve ser informado nas posições 392 a 393."),
        QString::fromUtf8("07 - Não protestar"),
        QString::fromUtf8("22 - Conceder desconto só até a data estipulada"),
    });
    // Zero means exempt. Codes 1 and 3 are amounts and 2 is a percentage; 4 is the working-day
    // form of 3. In desconto.bb240 the same 4 is reserved.
    l.insert("desconto.santander", {
        QString::fromUtf8("0 ISENTO"),
        QString::fromUtf8("1 Valor fixo até a data informada"),
        QString::fromUtf8("2 Percentual até a data informada"),
        QString::fromUtf8("3 Valor por antecipação por dia corrido"),
        QString::fromUtf8("4 Valor por antecipação dia útil"),
    });
    // The first three choices of desconto.santander, without the discounts for early payment.
    l.insert("desconto.sigcb", {
        QString::fromUtf8("0 Sem Desconto"),
        QString::fromUtf8("1 Valor Fixo até a data informada"),
        QString::fromUtf8("2 Percentual até a data informada"),
    });
    // Same three codes and sense as desconto.sigcb, written with a dash.
    l.insert("desconto.sicoob240", {
        QString::fromUtf8("0 - Não Conceder desconto"),
        QString::fromUtf8("1 - Valor Fixo Até a Data Informada"),
        QString::fromUtf8("2 - Percentual Até a Data Informada"),
    });
    // Has no zero, and 4 and 6 are reserved. The notes limit the codes by what else is filled in:
    // the percentages 2 and 5 need the document value to be worked out from, 1 and 2 fall back to
    // the due date when no discount date is given, and currency 02 leaves only 1 and 3, the two
    // fixed amounts.
    l.insert("desconto.bb240", {
        QString::fromUtf8("1 – Valor fixo até a data informada"),
        QString::fromUtf8("2 – Percentual até a data informada"),
        QString::fromUtf8("3 – Valor por antecipação dia corrido"),
        QString::fromUtf8("4 – Reservado"),
        QString::fromUtf8("5 – Percentual sobre o valor nominal dia corrido"),
        QString::fromUtf8("6 – Reservado"),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("- Para os códigos 2 e 5 é obrigatória  o preenchimento do valor do documento no contas a receber;"),
        QString::fromUtf8("- Para os códigos 1 e 2, se o campo data do desconto não for informado, assumirá a data do vencimento;"),
        QString::fromUtf8("- Para o código de moeda 02 este campo somente poderá ser 1 ou 3."),
    });
    // The codes and the three rules of desconto.bb240, but here the notes point to file positions:
    // 86 to 100 for the nominal value, 143-150 for the discount date and 228-229 for the currency.
    // The other list speaks of the document value in accounts receivable instead. They are
    // separate texts, so a changed rule has to be entered in each.
    l.insert("desconto.banrisul240", {
        QString::fromUtf8("Conteúdo:"),
        QString::fromUtf8("    1 – Valor fixo até a data informada"),
        QString::fromUtf8("    2 – Percentual até a data informada"),
        QString::fromUtf8("    3 – Valor por antecipação dia corrido"),
        QString::fromUtf8("    4 – Reservado"),
        QString::fromUtf8("    5 – Percentual sobre o valor nominal dia corrido"),
        QString::fromUtf8("    6 – Reservado"),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("    - Para os códigos 2 e 5 é obrigatório o valor nominal do título (posições 86 a 100 do segmento);"),
        QString::fromUtf8("    - Para os códigos 1 e 2, se a data do desconto (posições 143-150) não for informada, assumirá a data do vencimento;"),
        QString::fromUtf8("    - Para o código de moeda 02 (posições 228-229) este campo somente poderá ser 1 ou 3."),
    });
    // Notes only, no codes, as the field takes a number whose reading depends on the discount
    // code: one decimal counts for a percentage and two for an amount. So 2,5 fits as a percentage
    // and 150,25 as an amount.
    l.insert("descontoperc.bb240", {
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("- Para a carteira F, se o código for 3 ou 5, este valor deve ser menor que o nominal do título."),
        QString::fromUtf8("- Para percentual será considerada uma casa decimal."),
        QString::fromUtf8("- Para valor serão consideradas duas casas decimais."),
    });
    // Codes 5 and 6 are the forms with tolerance of 1 and 2: amount per day and monthly rate. Code
    // 4 leaves the charge to the bank's own daily fee, and 3 charges nothing.
    l.insert("juros.santander", {
        QString::fromUtf8("1 = Valor por dia"),
        QString::fromUtf8("2 = Taxa Mensal"),
        QString::fromUtf8("3 = Isento"),
        QString::fromUtf8("4 = Utilizar comissão permanência do Banco por dia de atraso"),
        QString::fromUtf8("5 = Tolerância valor por dia"),
        QString::fromUtf8("6 = Tolerância taxa mensal"),
    });
    // Tells what kind of figure to enter, an amount for 1 and a percentage for 2. The key names no
    // bank, and there is no code for exemption.
    l.insert("juros.informar", {
        QString::fromUtf8("1 - Informar valor"),
        QString::fromUtf8("2 - Informar percentual"),
    });
    // The notes narrow the three codes. Carteira F takes zero, blank, 1 or 2, so the exemption 3
    // is not open to it; R and S need a blank field; currency 02 leaves only 1, the daily amount.
    l.insert("juros.bb240", {
        QString::fromUtf8("1 Valor por Dia"),
        QString::fromUtf8("2 Taxa Mensal"),
        QString::fromUtf8("3 Isento"),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("- Para a carteira F este campo deve ser zero, branco, 1 ou 2."),
        QString::fromUtf8("- Para as carteiras R e S, deixar o campo em branco."),
        QString::fromUtf8("- Para o tipo de moeda 02 este campo só pode ser preenchido com 1."),
    });
    // The three codes of juros.bb240 without its notes.
    l.insert("juros.sicob240", {
        QString::fromUtf8("1 = Valor por Dia"),
        QString::fromUtf8("2 = Taxa Mensal"),
        QString::fromUtf8("3 = Isento"),
    });
    // Exemption is 0 here and 3 in juros.santander, juros.bb240 and juros.sicob240, while 1 and 2
    // keep their sense. The 3 of those lists is no value of this one.
    l.insert("juros.sicoob240", {
        QString::fromUtf8("0 -  Isento"),
        QString::fromUtf8("1 - Valor por Dia"),
        QString::fromUtf8("2 - Taxa Mensal"),
    });
    // The limits by carteira and currency are those of juros.bb240, with the currency positions
    // 228-229 added. Code 3 differs, though: it is reserved here, so this list has no value for
    // exemption.
    l.insert("juros.banrisul240", {
        QString::fromUtf8("Conteúdo:"),
        QString::fromUtf8("    1 – Valor ao dia"),
        QString::fromUtf8("    2 – Taxa mensal"),
        QString::fromUtf8("    3 – Reservado"),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("    - Para a carteira F este campo deve ser zero, branco, 1 ou 2."),
        QString::fromUtf8("    - Para as carteiras R e S, deixar o campo em branco."),
        QString::fromUtf8("    - Para o tipo de moeda 02 (posições 228-229) este campo só pode ser preenchido com 1."),
    });
    // The 400 layout counts from zero: 0 is a daily amount and 1 a monthly rate, where
    // juros.banrisul240 has 1 and 2. Copying a 1 across would turn a daily amount into a monthly
    // rate. Filling the field in makes positions 162-173 mandatory. Carteira H takes only 0, and
    // N, R, S and X need a blank.
    l.insert("juros.banrisul400", {
        QString::fromUtf8("CÓDIGO DE MORA"),
        QString::fromUtf8("  Campo numérico opcional."),
        QString::fromUtf8("  Obriga o preenchimento das posições 162-173."),
        QString::fromUtf8("  Conteúdo: 0 – Valor diário; 1 – Taxa mensal."),
        QString::fromUtf8("  Tipo de carteira H (posição 108) utilize somente o código 0."),
        QString::fromUtf8("  Carteiras N, R, S e X: deixe o campo em branco."),
    });
    // Notes only, for a date field. Empty is a valid entry and stands for the due date; for
    // carteira F with code 1 or 2 and for R and S it is the required one.
    l.insert("diasjuros.bb240", {
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("- Caso não seja informado, assumirá a data do  vencimento."),
        QString::fromUtf8("- Para carteira F e código 1 ou 2, a data deve estar em branco."),
        QString::fromUtf8("- Para as carteiras R e S, deixar o campo em branco."),
    });
    // The last two notes of diasjuros.bb240 without the one on the default date. The keys look
    // alike, so a mix-up would show nearly the same text and be hard to notice.
    l.insert("jurosdia.bb240", {
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("- Para carteira F e código 1 ou 2, a data deve estar em branco."),
        QString::fromUtf8("- Para as carteiras R e S, deixar o campo em branco."),
    });
    // The codes end at 31; the lines after it first list the fields that this code can change,
    // then give the notes. The due date has two ways in: 06 when it changes alone, 31 when it
    // changes with other data. Under 31 a blank or zero field keeps the stored value, so an empty
    // field does not erase anything. City and state each need the postal code and the other one,
    // and segment Q is sent only when payer data change.
    l.insert("movimentos.banrisul240", {
        QString::fromUtf8("01 – Entrada de títulos"),
        QString::fromUtf8("02 – Pedido baixa"),
        QString::fromUtf8("04 – Concessão de abatimento"),
        QString::fromUtf8("05 – Cancelamento de abatimento"),
        QString::fromUtf8("06 – Alteração de vencimento"),
        QString::fromUtf8("07 – Reservado"),
        QString::fromUtf8("08 – Reservado"),
        QString::fromUtf8("09 – Protestar imediatamente"),
        QString::fromUtf8("10 – Sustação da instrução de protesto."),
        QString::fromUtf8("12 – Reembolso e transferência para cobrança simples de títulos de Desconto e Vendor"),
        QString::fromUtf8("13 – Reembolso e devolução de títulos das espécies de Desconto e Vendor"),
        QString::fromUtf8("15 – Protesto imediato por motivo de falência"),
        QString::fromUtf8("30 – Reservado"),
        QString::fromUtf8("31 – Alteração de outros dados – Segmento P obrigatório – Segmento Q opcional"),
        QString::fromUtf8("    O código 31 altera os seguintes campos:"),
        QString::fromUtf8("    Segmento P:"),
        QString::fromUtf8("      - Número do documento;"),
        QString::fromUtf8("      - Data de vencimento;"),
        QString::fromUtf8("      - Identificação de título aceito/não aceito;"),
        QString::fromUtf8("      - Identificação do título na empresa."),
        QString::fromUtf8("    Segmento Q:"),
        QString::fromUtf8("      - Tipo e número de inscrição do pagador;"),
        QString::fromUtf8("      - Nome do pagador;"),
        QString::fromUtf8("      - Endereço do pagador;"),
        QString::fromUtf8("      - CEP do pagador;"),
        QString::fromUtf8("      - Cidade e UF do pagador (cada um exige o CEP e o outro)."),
        QString::fromUtf8("Notas:"),
        QString::fromUtf8("    - Alterações de vencimento, abatimento, endereço e CEP reemitem o bloqueto."),
        QString::fromUtf8("    - Campos em branco ou com zeros mantêm os dados gravados."),
        QString::fromUtf8("    - Alteração somente do vencimento: código 06."),
        QString::fromUtf8("    - Alteração do vencimento junto com outros dados: código 31."),
        QString::fromUtf8("    - O segmento Q só é enviado quando houver dados do pagador a alterar."),
        QString::fromUtf8("    - Os demais campos do segmento P devem ser repetidos como na entrada."),
        QString::fromUtf8("    - O segmento R não é considerado na alteração de outros dados."),
    });
    // Codes 07 and 08 are in use here but reserved in movimentos.banrisul240. There is no 31:
    // payer changes have a code per field, 18 for the name, 19 for the address, 20 for the city
    // and 21 for the postal code. Protest for bankruptcy is 17 here and 15 in the 240 list.
    l.insert("movimentos.banrisul400", {
        QString::fromUtf8("01 – Remessa"),
        QString::fromUtf8("02 – Pedido baixa"),
        QString::fromUtf8("04 – Concessão de abatimento"),
        QString::fromUtf8("05 – Cancelamento de abatimento"),
        QString::fromUtf8("06 – Alteração de vencimento"),
        QString::fromUtf8("07 – Alteração de uso empresa"),
        QString::fromUtf8("08 – Alteração do Seu Número"),
        QString::fromUtf8("09 – Protestar imediatamente"),
        QString::fromUtf8("10 – Sustação de protesto"),
        QString::fromUtf8("11 – Não cobrar juros de mora"),
        QString::fromUtf8("12 - Reembolso e transferência Desconto e Vendor"),
        QString::fromUtf8("13 – Reembolso e devolução Desconto e Vendor"),
        QString::fromUtf8("16 – Alteração do número de dias para protesto"),
        QString::fromUtf8("17 – Protestar imediatamente para fins de falência"),
        QString::fromUtf8("18 – Alteração do nome do Pagador"),
        QString::fromUtf8("19 – Alteração do endereço do Pagador"),
        QString::fromUtf8("20 – Alteração da cidade do Pagador"),
        QString::fromUtf8("21 – Alteração do CEP do Pagador (mudança de portadora)"),
        QString::fromUtf8("68 – Acerto dos dados do rateio de crédito"),
        QString::fromUtf8("69 – Cancelamento dos dados do rateio"),
    });
    // Code 10 means no protest here, while stopping one already ordered is 18; in
    // movimentos.banrisul400 and movimentos.hsbc400 it is 10 that stops the protest. Codes 68 and
    // 69 both undo a negative credit entry and are told apart by time: 68 up to 15 calendar days
    // after the entry began, 69 once the title has been recorded as negative.
    l.insert("movimentos.itau400", {
        QString::fromUtf8("01 – REMESSA TODOS OS CAMPOS"),
        QString::fromUtf8("02 – PEDIDO DE BAIXA"),
        QString::fromUtf8("04 – CONCESSÃO DE ABATIMENTO"),
        QString::fromUtf8("05 – CANCELAMENTO DE ABATIMENTO"),
        QString::fromUtf8("06 – ALTERAÇÃO DO VENCIMENTO"),
        QString::fromUtf8("07 – ALTERAÇÃO DO USO DA EMPRESA"),
        QString::fromUtf8("08 – ALTERAÇÃO DO SEU NÚMERO"),
        QString::fromUtf8("09 – PROTESTAR"),
        QString::fromUtf8("10 – NÃO PROTESTAR"),
        QString::fromUtf8("11 – PROTESTO PARA FINS FALIMENTARES"),
        QString::fromUtf8("18 – SUSTAR O PROTESTO"),
        QString::fromUtf8("30 – EXCLUSÃO DE SACADOR AVALISTA"),
        QString::fromUtf8("31 – ALTERAÇÃO DE OUTROS DADOS"),
        QString::fromUtf8("34 – BAIXA POR TER SIDO PAGO DIRETAMENTE AO BENEFICIÁRIO"),
        QString::fromUtf8("35 – CANCELAMENTO DE INSTRUÇÃO"),
        QString::fromUtf8("37 – ALTERAÇÃO DO VENCIMENTO E SUSTAR PROTESTO"),
        QString::fromUtf8("38 – BENEFICIÁRIO NÃO CONCORDA COM ALEGAÇÃO DO PAGADOR"),
        QString::fromUtf8("47 – BENEFICIÁRIO SOLICITA DISPENSA DE JUROS"),
        QString::fromUtf8("49 - ALTERAÇÃO DE DADOS EXTRAS (REGISTRO DE MULTA)"),
        QString::fromUtf8("66 - ENTRADA EM NEGATIVAÇÃO EXPRESSA"),
        QString::fromUtf8("67 - NÃO NEGATIVAR (INIBE A ENTRADA EM NEGATIVAÇÃO EXPRESSA)"),
        QString::fromUtf8("68 - EXCLUIR NEGATIVAÇÃO EXPRESSA (ATÉ 15 DIAS CORRIDOS APÓS A ENTRADA EM NEGATIVAÇÃO EXPRESSA)"),
        QString::fromUtf8("69 - CANCELAR NEGATIVAÇÃO EXPRESSA (APÓS TÍTULO TER SIDO NEGATIVADO)"),
    });
    // Some lines hold several codes separated by semicolons: 14 and 15 share one, and 49, 50, 51
    // and 57 share the last, so 14 lines carry 18 codes. Code 49 works only for titles not yet
    // sent to the notary, with the days in positions 392 to 393: 02 to 35 when they are working
    // days, 02 to 45 when they are calendar days. The curly quotes in the text are multi-byte too
    // and depend on the UTF-8 conversion.
    l.insert("movimentos.hsbc400", {
        QString::fromUtf8("01-Remessa"),
        QString::fromUtf8("02-Pedido de baixa"),
        QString::fromUtf8("04-Concessão de abatimento (somente para moeda “Real”)"),
        QString::fromUtf8("05-Cancelamento de abatimento concedido"),
        QString::fromUtf8("06-Prorrogação de vencimento"),
        QString::fromUtf8("07-Alteração do “controle do participante”"),
        QString::fromUtf8("08-Alteração do “seu número”"),
        QString::fromUtf8("09-Protestar"),
        QString::fromUtf8("10-Sustar Protesto"),
        QString::fromUtf8("11-Não cobrar juros de mora"),
        QString::fromUtf8("13-Conceder desconto fixo até a data (data nas posições 174 a 179, valor nas posições 180 a 192; somente títulos em reais)"),
        QString::fromUtf8("14-Cancelar desconto fixo (mesmas posições); 15-Cancelar desconto diário"),
        QString::fromUtf8("48-Vencimento alterado para ..."),
        QString::fromUtf8("49-Alterar os dias para envio ao cartório (só títulos ainda não enviados; dias nas posições 392 a 393: 02 a 35 dias úteis ou 02 a 45 dias corridos; limites das instruções de protesto que imprimem mensagem no bloqueto); 50-Incluir o pagador no bloqueto eletrônico (nome e CPF/CNPJ); 51-Excluir o pagador (CPF/CNPJ); 57-Protesto para fins falimentares"),
    });
    // The last two codes depend on timing: 18 stops a protest after its cycle has begun, 98
    // prevents it before that. In movimentos.itau400 the 18 has the same use, but preventing a
    // protest is 10 there.
    l.insert("movimentos.santander400", {
        QString::fromUtf8("01 = ENTRADA DE TÍTULO"),
        QString::fromUtf8("02 = BAIXA DE TÍTULO"),
        QString::fromUtf8("04 = CONCESSÃO DE ABATIMENTO"),
        QString::fromUtf8("05 = CANCELAMENTO ABATIMENTO"),
        QString::fromUtf8("06 = PRORROGAÇÃO DE VENCIMENTO"),
        QString::fromUtf8("07 = ALT. NÚMERO CONT.CEDENTE"),
        QString::fromUtf8("08 = ALTERAÇÃO DO SEU NÚMERO"),
        QString::fromUtf8("09 = PROTESTAR"),
        QString::fromUtf8("18 = SUSTAR PROTESTO (Após início do ciclo de protesto)"),
        QString::fromUtf8("98 = NÃO PROTESTAR (Antes do início do ciclo de protesto)"),
    });
    // Numbered without gaps from 01 to 12, so from 03 on it runs apart from the other banks: 04
    // cancels a rebate here but grants one in movimentos.banrisul400, movimentos.itau400,
    // movimentos.hsbc400 and movimentos.santander400. The 240 movements of the same bank, made
    // from the code table, also have 04 as the grant.
    l.insert("movimentos.sicob400", {
        QString::fromUtf8("01 Entrada de Título"),
        QString::fromUtf8("02 Pedido de Baixa"),
        QString::fromUtf8("03 Concessão de Abatimento"),
        QString::fromUtf8("04 Cancelamento do Abatimento"),
        QString::fromUtf8("05 Alteração do Vencimento"),
        QString::fromUtf8("06 Alteração do Uso da Empresa"),
        QString::fromUtf8("07 Alteração do Prazo de Protesto"),
        QString::fromUtf8("08 Alteração do Prazo de Devolução"),
        QString::fromUtf8("09 Alteração de Outros Dados"),
        QString::fromUtf8("10 Alt de Dados c/ Emissão/Emissão de Bloqueto"),
        QString::fromUtf8("11 Alteração da Opção de Protesto para Devolução"),
        QString::fromUtf8("12 Alteração da Opção de Devolução para Protesto"),
    });
    // Stands here as a literal because the movement code table has no column for this bank. Its
    // key therefore starts with "movimentos." and not with "movimentos240.".
    l.insert("movimentos.sicoob240", {
        QString::fromUtf8("1 - Entrada de Títulos"),
    });
    // The twelve codes mean what they do in movimentos.sicob400, with references to the numbered
    // remarks below; the blanks in front of "Obs." keep that column straight in a fixed-width
    // font. For code 09, blank leaves a field as it was, zeros clear a number and a non-blank
    // character clears a text, so clearing must be explicit. Limits differ by instruction: 100
    // days is rejected for protest (02 to 90) but accepted for return (00 to 999).
    l.insert("movimentos.sigcb400", {
        QString::fromUtf8("'01' Entrada de Título                                Obs. 1"),
        QString::fromUtf8("'02' Pedido de Baixa                                  Obs. 2"),
        QString::fromUtf8("'03' Concessão de Abatimento                          Obs. 2 e 3"),
        QString::fromUtf8("'04' Cancelamento de Abatimento                       Obs. 2 e 3"),
        QString::fromUtf8("'05' Alteração de Vencimento                          Obs. 2 e 4"),
        QString::fromUtf8("'06' Alteração do uso da Empresa                      Obs. 2 e 5"),
        QString::fromUtf8("'07' Alteração do Prazo de Protesto                   Obs. 2 e 6"),
        QString::fromUtf8("'08' Alteração do Prazo de Devolução                  Obs. 2 e 6"),
        QString::fromUtf8("'09' Alteração de outros dados                        Obs. 2 e 7"),
        QString::fromUtf8("'10' Alt de dados c/ emissão / emissão de bloqueto    Obs. 2 e 7 (emissão CAIXA)"),
        QString::fromUtf8("'11' Alteração da opção de Protesto para Devolução    Obs. 2 e 6"),
        QString::fromUtf8("'12' Alteração da opção de Devolução para Protesto    Obs. 2 e 6"),
        QString::fromUtf8(""),
        QString::fromUtf8("Os códigos 03 a 09 não alteram o bloqueto; para alterar ou reemitir o bloqueto use o código '10'."),
        QString::fromUtf8(""),
        QString::fromUtf8("Observações:"),
        QString::fromUtf8("1) Exige os registros tipo 0, 1 e 9."),
        QString::fromUtf8("   O registro tipo 1 deve trazer todos os campos da entrada do título."),
        QString::fromUtf8("2) Exige os registros tipo 0, 1 e 9; o título deve estar registrado."),
        QString::fromUtf8("   Os campos do registro tipo 1 não citados nas observações abaixo são ignorados."),
        QString::fromUtf8("3) O valor do abatimento no registro tipo 1 deve ser válido."),
        QString::fromUtf8("   O abatimento não pode ser maior que o valor do título."),
        QString::fromUtf8("4) A data de vencimento no registro tipo 1 deve ser válida."),
        QString::fromUtf8("   A nova data não pode ser anterior à data de emissão."),
        QString::fromUtf8("5) O campo Uso da Empresa no registro tipo 1 deve ser preenchido."),
        QString::fromUtf8("6) O prazo de protesto ou de devolução no registro tipo 1 deve ser válido."),
        QString::fromUtf8("   O prazo é informado em dias."),
        QString::fromUtf8("7) Campos do registro tipo 1 que podem ser alterados:"),
        QString::fromUtf8("   a) Campos:"),
        QString::fromUtf8("      - Taxa de Permanência (N)"),
        QString::fromUtf8("      - Uso da Empresa (X)"),
        QString::fromUtf8("      - Mensagem (X)"),
        QString::fromUtf8("      - Seu Número (X)"),
        QString::fromUtf8("      - Data de Vencimento (N)"),
        QString::fromUtf8("      - Data de Emissão (N)"),
        QString::fromUtf8("      - Instrução Nro. 2 (N)"),
        QString::fromUtf8("      - Juros de 1dia (N)"),
        QString::fromUtf8("      - Data do Desconto (N)"),
        QString::fromUtf8("      - Valor do Desconto (N)"),
        QString::fromUtf8("      - Valor do I.O.F. (N)"),
        QString::fromUtf8("      - Abatimento (N)"),
        QString::fromUtf8("      - Inscrição do Pagador (N)"),
        QString::fromUtf8("      - Número de Inscrição do Pagador (N)"),
        QString::fromUtf8("      - Nome do Pagador (X)"),
        QString::fromUtf8("      - Logradouro do Pagador (X)"),
        QString::fromUtf8("      - Bairro do Pagador (X)"),
        QString::fromUtf8("      - C.E.P do Pagador (N)"),
        QString::fromUtf8("      - Cidade do Pagador (X)"),
        QString::fromUtf8("      - Estado do Pagador (X)"),
        QString::fromUtf8("      - Data da Multa (N)"),
        QString::fromUtf8("      - Valor da Multa (N)"),
        QString::fromUtf8("      - Nome do Avalista (X)"),
        QString::fromUtf8("      - Instrução Nro. 3 (N)"),
        QString::fromUtf8("      - Prazo (N)"),
        QString::fromUtf8("      (N) = numérico; (X) = alfanumérico."),
        QString::fromUtf8("   b) Campos que não serão alterados devem vir em branco."),
        QString::fromUtf8("   c) Para limpar um campo numérico informe zeros."),
        QString::fromUtf8("   d) Para limpar um campo alfanumérico informe um caractere diferente de branco."),
        QString::fromUtf8("   e) O prazo deve ser informado quando a instrução o exigir:"),
        QString::fromUtf8("      - protesto: de 02 a 90 dias;"),
        QString::fromUtf8("      - devolução: de 00 a 999 dias;"),
        QString::fromUtf8("      - um prazo fora desses limites rejeita o registro."),
        QString::fromUtf8("   f) Os demais campos seguem as regras do registro de entrada."),
        QString::fromUtf8("      Um campo alterado com conteúdo inválido rejeita o registro."),
        QString::fromUtf8(""),
        QString::fromUtf8("Em caso de dúvida consulte o manual do Banco."),
    });
    // the second instruction lists the same codes, line 7 shorter
    QStringList segunda = l.value("instrucoes.itau1");
    // Index 6 is the seventh line, the one for 09 after 02, 03, 05, 06, 07 and 08. QHash::value
    // gave a copy, so the original list keeps its long text. The source list has to be in the hash
    // by now: for a missing key value() gives an empty list, and index 6 would be out of range.
    segunda[6] = "09 PROTESTAR";
    // Stored under its own key, so first and second instruction are looked up separately. A line
    // added to the first list reaches this one by itself, provided that it comes after the 09
    // line.
    l.insert("instrucoes.itau1.segunda", segunda);
    // Adds the eight lists made from the code tables. The call reads nothing from the hash, so its
    // place matters only for equal keys, and there are none: "movimentos240.sicob" and
    // "movimentos.sicob400" are different names.
    AcrescentaListasCnab240(l);
    // Returned by value, but a local returned this way is moved or built in place, so the lists
    // are not copied.
    return l;
}

} // namespace

// The reference points into storage that lives until the program ends, so a caller may keep it
// without copying. The name is matched whole and with case: "carteira.bb" is found, "carteira.BB"
// is not.
const QStringList& ListaAjuda(const char* nome)
{
    // Built on the first call only; later calls go straight to the lookup. C++ guarantees that a
    // function-local static is initialised once even when threads meet here, and since it is const
    // nothing can move or change the lists afterwards.
    static const QHash<QString, QStringList> listas = bcoListasAjuda();
    // Static because the function returns a reference: an empty list made on the spot would be
    // gone before the caller could read it.
    static const QStringList nenhuma;
    // constFind neither adds the name nor copies the list. QHash::value would return a temporary,
    // and a reference to it would dangle after the return. Latin-1 is enough for the name because
    // the keys are plain ASCII.
    const auto i = listas.constFind(QString::fromLatin1(nome));
    // Both branches are constant QStringList objects that outlive the call, so the conditional
    // yields a reference to one of them with no temporary in between. The end test must come
    // first, since the end iterator may not be dereferenced.
    return i == listas.constEnd() ? nenhuma : *i;
}

} // namespace banco
